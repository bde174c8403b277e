#include "runtime/FileWriter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "runtime/Files.h"

namespace tindravel {
namespace {

constexpr std::chrono::milliseconds FOLDER_SYNC_DELAY{50};

} // namespace

void FileWriter::write(std::vector<std::string> paths, std::string contents) {
    std::thread finished;
    {
        const std::scoped_lock hold(_lock);
        // These contents are newer than those that could not be written.
        std::erase_if(_unwritten,
                      [&](const Job& job) { return std::ranges::count(paths, job.paths[0]) > 0; });
        const auto waiting = std::ranges::find(_waiting, paths, &Job::paths);
        if (waiting != _waiting.end())
            waiting->contents = std::move(contents);
        else
            _waiting.push_back({std::move(paths), std::move(contents)});
        finished = requeueUnwrittenAndStart();
    }
    _wake.notify_one();
    if (finished.joinable())
        finished.join();
}

void FileWriter::finish() {
    std::thread finished;
    {
        const std::scoped_lock hold(_lock);
        finished = requeueUnwrittenAndStart();
        _hurry = true;
    }
    _wake.notify_one();
    if (finished.joinable())
        finished.join();
    std::thread last;
    {
        std::unique_lock hold(_lock);
        _idle.wait(hold, [this] { return !_running; });
        _hurry = false;
        last = std::move(_thread);
    }
    if (last.joinable())
        last.join();
}

std::thread FileWriter::requeueUnwrittenAndStart() {
    for (Job& job : _unwritten)
        _waiting.push_back(std::move(job));
    _unwritten.clear();
    if (_waiting.empty() || std::exchange(_running, true))
        return {};
    // The thread that ran last has ended, or is about to.
    std::thread finished = std::move(_thread);
    _thread = std::thread([this] { writeWaitingFiles(); });
    return finished;
}

void FileWriter::writeWaitingFiles() {
    // The files in place whose folders are not yet synced. The folders are synced a moment after the
    // last write, so that the saves that follow closely wait for no sync, and share one.
    std::vector<Job> unsynced;
    for (;;) {
        Job job;
        {
            std::unique_lock hold(_lock);
            if (_waiting.empty() && !unsynced.empty())
                _wake.wait_for(hold, FOLDER_SYNC_DELAY, [this] { return !_waiting.empty() || _hurry; });
            if (_waiting.empty() && unsynced.empty()) {
                _running = false;
                _idle.notify_all();
                return;
            }
            if (!_waiting.empty()) {
                job = std::move(_waiting.front());
                _waiting.pop_front();
            }
        }
        if (job.paths.empty())
            syncFolders(unsynced);
        for (const std::string& path : job.paths) {
            const std::error_code error = replaceFile(path, job.contents);
            settle(path, job.contents, error);
            if (error)
                continue;
            std::erase_if(unsynced, [&](const Job& file) { return file.paths[0] == path; });
            unsynced.push_back({{path}, job.contents});
        }
    }
}

void FileWriter::syncFolders(std::vector<Job>& files) {
    std::map<std::filesystem::path, std::error_code> folders;
    for (const Job& file : files) {
        const std::filesystem::path folder = std::filesystem::path(file.paths[0]).parent_path();
        if (!folders.contains(folder))
            folders[folder] = syncFolder(folder);
        if (folders[folder])
            settle(file.paths[0], file.contents, folders[folder]);
    }
    files.clear();
}

void FileWriter::settle(const std::string& path, const std::string& contents, std::error_code error) {
    {
        const std::scoped_lock hold(_lock);
        const auto failing = std::ranges::find(_failing, path);
        if (!error) {
            if (failing != _failing.end())
                _failing.erase(failing);
            return;
        }
        if (!isWaiting(path))
            _unwritten.push_back({{path}, contents});
        if (failing != _failing.end())
            return;
        _failing.push_back(path);
    }
    _onFailure(path, error);
}

bool FileWriter::isWaiting(const std::string& path) const {
    return std::ranges::any_of(_waiting,
                               [&](const Job& job) { return std::ranges::count(job.paths, path) > 0; });
}

} // namespace tindravel
