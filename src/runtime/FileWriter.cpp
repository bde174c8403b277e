#include "runtime/FileWriter.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "runtime/Files.h"

namespace tindravel {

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
    if (finished.joinable())
        finished.join();
}

void FileWriter::finish() {
    std::thread finished;
    {
        const std::scoped_lock hold(_lock);
        finished = requeueUnwrittenAndStart();
    }
    if (finished.joinable())
        finished.join();
    std::thread last;
    {
        std::unique_lock hold(_lock);
        _idle.wait(hold, [this] { return !_running; });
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
    for (;;) {
        Job job;
        {
            const std::scoped_lock hold(_lock);
            if (_waiting.empty()) {
                _running = false;
                _idle.notify_all();
                return;
            }
            job = std::move(_waiting.front());
            _waiting.pop_front();
        }
        writeJob(job);
    }
}

void FileWriter::writeJob(const Job& job) {
    std::vector<std::error_code> errors;
    for (const std::string& path : job.paths)
        errors.push_back(replaceFile(path, job.contents));
    // Every file is in place before any folder is synced, so that the next file waits for no sync.
    std::set<std::filesystem::path> synced;
    for (std::size_t index = 0; index < job.paths.size(); ++index) {
        const std::filesystem::path folder = std::filesystem::path(job.paths[index]).parent_path();
        if (errors[index] || synced.contains(folder))
            continue;
        errors[index] = syncFolder(folder);
        if (!errors[index])
            synced.insert(folder);
    }

    for (std::size_t index = 0; index < job.paths.size(); ++index) {
        const std::string& path = job.paths[index];
        bool tell = false;
        {
            const std::scoped_lock hold(_lock);
            const auto failing = std::ranges::find(_failing, path);
            if (!errors[index]) {
                if (failing != _failing.end())
                    _failing.erase(failing);
                continue;
            }
            if (!isWaiting(path))
                _unwritten.push_back({{path}, job.contents});
            if (failing == _failing.end()) {
                _failing.push_back(path);
                tell = true;
            }
        }
        if (tell)
            _onFailure(path, errors[index]);
    }
}

bool FileWriter::isWaiting(const std::string& path) const {
    return std::ranges::any_of(_waiting,
                               [&](const Job& job) { return std::ranges::count(job.paths, path) > 0; });
}

} // namespace tindravel
