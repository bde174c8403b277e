#include "runtime/FileWriter.h"

#include <algorithm>
#include <utility>

#include "runtime/Files.h"

namespace tindravel {

void FileWriter::write(const std::string& path, std::string contents) {
    std::thread finished;
    {
        const std::scoped_lock hold(_lock);
        const auto waiting = std::ranges::find(_waiting, path, &Job::path);
        if (waiting != _waiting.end())
            waiting->contents = std::move(contents);
        else
            _waiting.push_back({path, std::move(contents)});
        if (std::exchange(_running, true))
            return;
        // The thread that ran last has ended, or is about to.
        finished = std::move(_thread);
        _thread = std::thread([this] { writeWaitingFiles(); });
    }
    if (finished.joinable())
        finished.join();
}

void FileWriter::finish() {
    std::thread last;
    {
        std::unique_lock hold(_lock);
        _idle.wait(hold, [this] { return !_running; });
        last = std::move(_thread);
    }
    if (last.joinable())
        last.join();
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
        if (const std::error_code error = writeFileAtomically(job.path, job.contents))
            _onFailure(job.path, error);
    }
}

} // namespace tindravel
