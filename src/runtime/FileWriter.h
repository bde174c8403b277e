// Writes files whole on a thread of its own, so that no frame waits for the disk.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace tindravel {

class FileWriter {
public:
    /// Hears, on the writer's thread, of each file that could not be written. That file keeps its old
    /// contents.
    using Failure = std::function<void(const std::string& path, std::error_code error)>;

    explicit FileWriter(Failure onFailure) : _onFailure(std::move(onFailure)) {}
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Makes the writes asked for first.
    ~FileWriter() { finish(); }

    /// Writes as writeFileAtomically does, later but in the order asked. A file that still waits for its
    /// turn gets these contents in place of those it had.
    void write(const std::string& path, std::string contents);
    /// Returns once every write asked for so far is made or has failed. No thread of the writer's runs then.
    void finish();

private:
    struct Job {
        std::string path;
        std::string contents;
    };

    void writeWaitingFiles();

    Failure _onFailure;
    std::mutex _lock;
    std::condition_variable _idle;
    std::deque<Job> _waiting;
    bool _running = false;
    std::thread _thread;
};

} // namespace tindravel
