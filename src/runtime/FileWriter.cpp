/*
 * Saves files on a writer thread, then syncs their folders on a second thread, so that write()
 * does not wait for the disk work of its own save. Jobs go from `_waiting` to the writer, and each
 * file put in place goes on to `_unsynced` for the syncer. What fails at either stage lands in
 * `_unwritten` and is queued again by the next write() or finish(). Both threads end when they run
 * out of work and are started anew on demand; `_lock` guards the state they share.
 */
#include "runtime/FileWriter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "runtime/Files.h"

namespace tindravel {
namespace {

// Counted from the last file placed: files placed at 0, 30 and 60 ms are synced together at about
// 110 ms. finish() cuts the wait short.
constexpr std::chrono::milliseconds FOLDER_SYNC_DELAY{50};

} // namespace

void FileWriter::write(std::vector<std::string> paths, std::string contents) {
    std::thread finished;
    {
        const std::scoped_lock hold(_lock);
        // These contents are newer than those that could not be written.
        std::erase_if(_unwritten,
                      [&](const Job& job) { return std::ranges::count(paths, job.paths[0]) > 0; });
        // Only a job with the same list of paths is reused. Three quick saves of one file can so
        // leave a single job, with the last contents.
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
        // One more try for what failed before. Files that fail during this call go back to
        // `_unwritten`, so a full disk cannot keep finish() waiting for ever.
        finished = requeueUnwrittenAndStart();
        _hurry = true;
    }
    _wake.notify_one();
    _syncWake.notify_one();
    if (finished.joinable())
        finished.join();
    std::thread lastWriter;
    std::thread lastSyncer;
    {
        std::unique_lock hold(_lock);
        // The writer starts the syncer before it ends.
        _idle.wait(hold, [this] { return !_running && !_syncing; });
        _hurry = false;
        lastWriter = std::move(_thread);
        lastSyncer = std::move(_syncer);
    }
    if (lastWriter.joinable())
        lastWriter.join();
    if (lastSyncer.joinable())
        lastSyncer.join();
}

// The caller holds `_lock` and joins the returned thread after letting it go. If a writer is
// running, nothing is started, as it will find the new jobs itself.
std::thread FileWriter::requeueUnwrittenAndStart() {
    for (Job& job : _unwritten)
        _waiting.push_back(std::move(job));
    _unwritten.clear();
    if (_waiting.empty() || std::exchange(_running, true))
        return {};
    // The thread that ran last has ended, or is about to.
    std::thread finished = std::move(_thread);
    // Assigning to a std::thread that is still joinable would end the program, hence the move
    // above.
    _thread = std::thread([this] { writeWaitingFiles(); });
    return finished;
}

void FileWriter::writeWaitingFiles() {
    for (;;) {
        Job job;
        {
            const std::scoped_lock hold(_lock);
            if (_waiting.empty()) {
                // Cleared under the same lock that found the queue empty, so a job added later
                // sees that it must start a new writer.
                _running = false;
                _idle.notify_all();
                return;
            }
            job = std::move(_waiting.front());
            _waiting.pop_front();
        }
        for (const std::string& path : job.paths) {
            const std::error_code error = replaceFile(path, job.contents);
            settle(path, job.contents, error);
            if (error)
                continue;
            std::thread finished;
            {
                const std::scoped_lock hold(_lock);
                finished = awaitSync(path, job.contents);
            }
            _syncWake.notify_one();
            if (finished.joinable())
                finished.join();
        }
    }
}

std::thread FileWriter::awaitSync(const std::string& path, const std::string& contents) {
    // The contents are kept so that the file can be written again if its folder cannot be synced.
    _unsynced.insert_or_assign(path, contents);
    ++_placed;
    if (std::exchange(_syncing, true))
        return {};
    // The syncer that ran last has ended, or is about to.
    std::thread finished = std::move(_syncer);
    _syncer = std::thread([this] { syncFolders(); });
    return finished;
}

void FileWriter::syncFolders() {
    std::unique_lock hold(_lock);
    for (;;) {
        // The saves that follow closely share one sync.
        for (std::uint64_t placed = _placed; !_hurry; placed = _placed)
            if (!_syncWake.wait_for(hold, FOLDER_SYNC_DELAY, [&] { return _hurry || _placed != placed; }))
                break;
        if (_unsynced.empty()) {
            _syncing = false;
            _idle.notify_all();
            return;
        }
        // Takes the whole batch, so that files placed during the slow sync gather in an empty map
        // for the next round.
        const std::map<std::string, std::string> files = std::exchange(_unsynced, {});
        hold.unlock();
        std::map<std::filesystem::path, std::error_code> folders;
        for (const auto& [path, contents] : files) {
            const std::filesystem::path folder = std::filesystem::path(path).parent_path();
            if (!folders.contains(folder))
                folders[folder] = syncFolder(folder);
        }
        std::vector<std::pair<std::string, std::error_code>> told;
        hold.lock();
        for (const auto& [path, contents] : files) {
            const std::error_code error = folders[std::filesystem::path(path).parent_path()];
            // A file put in place again since is synced in the next round.
            if (error && !_unsynced.contains(path) && record(path, contents, error))
                told.emplace_back(path, error);
        }
        if (!told.empty()) {
            // Failures are told without the lock, so a slow handler does not hold up write(), and
            // before `_syncing` is cleared, so finish() returns only after them.
            hold.unlock();
            for (const auto& [path, error] : told)
                _onFailure(path, error);
            hold.lock();
        }
    }
}

void FileWriter::settle(const std::string& path, const std::string& contents, std::error_code error) {
    bool isNew = false;
    {
        const std::scoped_lock hold(_lock);
        isNew = record(path, contents, error);
    }
    if (isNew)
        _onFailure(path, error);
}

// The caller holds `_lock`. The answer is true only for the first failure since the path was last
// written: fail, fail, succeed, fail is reported twice.
bool FileWriter::record(const std::string& path, const std::string& contents, std::error_code error) {
    const auto failing = std::ranges::find(_failing, path);
    if (!error) {
        if (failing != _failing.end())
            _failing.erase(failing);
        return false;
    }
    // If newer contents are waiting, the old ones are dropped, since requeued behind them they
    // would overwrite them.
    if (!isWaiting(path))
        _unwritten.push_back({{path}, contents});
    if (failing != _failing.end())
        return false;
    _failing.push_back(path);
    return true;
}

bool FileWriter::isWaiting(const std::string& path) const {
    return std::ranges::any_of(_waiting,
                               [&](const Job& job) { return std::ranges::count(job.paths, path) > 0; });
}

} // namespace tindravel
