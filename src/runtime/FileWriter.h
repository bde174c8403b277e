// Writes files whole on a thread of its own, so that no frame waits for the disk, and syncs their folders
// on another, so that no write waits for a sync. The threads run only while there is something to write
// or a folder to sync: once finish has returned, the process may fork.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace tindravel {

class FileWriter {
public:
    /// Hears, on the writer's thread, that a file could not be written; it keeps its old contents. It
    /// hears it once, until the file has been written again.
    using Failure = std::function<void(const std::string& path, std::error_code error)>;

    explicit FileWriter(Failure onFailure) : _onFailure(std::move(onFailure)) {}
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Makes the writes asked for first, and tries the unwritten files once more.
    ~FileWriter() { finish(); }

    /// Writes the same contents to each of the paths in turn, as writeFileAtomically does, later but in
    /// the order asked: a path is never given these contents before the one ahead of it. The folders are
    /// synced a moment after the last write, or at finish. The same paths
    /// still waiting for their turn get these contents in place of those they had. A file that could not
    /// be written is tried again, with the last contents asked for it, at each later write and at finish.
    void write(std::vector<std::string> paths, std::string contents);
    /// Tries the unwritten files again, and returns once every write asked for so far is made or has
    /// failed. No thread of the writer's runs then.
    void finish();

private:
    struct Job {
        std::vector<std::string> paths;
        std::string contents;
    };

    /// With the lock held. Returns the thread that ran last, to be joined without it.
    [[nodiscard]] std::thread requeueUnwrittenAndStart();
    void writeWaitingFiles();
    /// With the lock held: the file is in place, and its folder is to be synced. Returns the syncer that
    /// ran last, to be joined without the lock.
    [[nodiscard]] std::thread awaitSync(const std::string& path, const std::string& contents);
    /// On the syncer's thread, a moment after the last file was put in place.
    void syncFolders();
    /// Records how writing a file went, and tells of a new failure.
    void settle(const std::string& path, const std::string& contents, std::error_code error);
    /// With the lock held. Whether the failure is new, to be told without the lock.
    [[nodiscard]] bool record(const std::string& path, const std::string& contents, std::error_code error);
    /// With the lock held.
    bool isWaiting(const std::string& path) const;

    Failure _onFailure;
    std::mutex _lock;
    std::condition_variable _idle;
    std::condition_variable _wake;     ///< The writer's, when it has more to do or is hurried.
    std::condition_variable _syncWake; ///< The syncer's, when a file is put in place or it is hurried.
    std::deque<Job> _waiting;
    std::vector<Job> _unwritten;       ///< One path each, in the order of their failures.
    std::vector<std::string> _failing; ///< Heard of by _onFailure, and not written since.
    /// The files in place whose folders are not yet synced, with the contents that they were given.
    std::map<std::string, std::string> _unsynced;
    std::uint64_t _placed = 0; ///< Files put in place so far; the syncer waits for it to stand still.
    bool _running = false;
    bool _syncing = false;
    bool _hurry = false; ///< While finish waits.
    std::thread _thread;
    std::thread _syncer;
};

} // namespace tindravel
