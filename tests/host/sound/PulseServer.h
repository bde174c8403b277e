// A sound server of the tests' own, as a desktop has one: PulseAudio with a sink that plays into
// nothing, whose monitor records what reached it. It runs in a folder of its own, as whatever user the
// tests run as, and goes with the test, also one that fails; SDL in this process plays to it.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/sound/Samples.h"
#include "host/sound/SoundSettings.h"
#include "support/TestRuntime.h"

namespace tindravel {

/// A program started by the tests, stopped when it goes.
class ChildProcess {
public:
    /// Its standard output comes to `output()` when asked for, else it goes with its errors to `log`.
    ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const std::string& log, bool keepsOutput = false);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int output() const { return _output; }
    bool isRunning();

private:
    pid_t _pid = -1;
    int _output = -1;
};

class PulseServer {
public:
    /// Fails the test, with the server's own words, where the server does not start.
    PulseServer();
    ~PulseServer();

    /// As when a desktop's sound server is restarted.
    void stop();
    void start();

    /// What the sink has played, as it plays it.
    class Recording {
    public:
        explicit Recording(const PulseServer& server);
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        ~Recording();

        /// Left and right in turn.
        Samples samples() const;
        /// Of a steady tone that has been played, counted a block at a time as the sink plays it, and on
        /// to now within the last block.
        double secondsHeard() const;

    private:
        void listen(const std::stop_token& stop);

        ChildProcess _recorder;
        mutable std::mutex _mutex;
        Samples _samples;
        double _loudFrames = 0;
        double _lastBlockLoudFrames = 0;
        std::chrono::steady_clock::time_point _lastBlockAt;
        std::jthread _thread;
    };

private:
    std::vector<std::string> environment() const;
    double sinkLatencySeconds() const;

    TemporaryFolder _folder;
    std::string _socket;
    /// This process's clients, SDL's among them, go to this server alone and never start one.
    SoundSettings _settings;
    std::unique_ptr<ChildProcess> _server;
    std::unique_ptr<ChildProcess> _keepingAwake;
};

} // namespace tindravel
