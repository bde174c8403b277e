/*
 * Runs a real sound server for the tests and measures what it plays. ChildProcess forks and ends
 * each helper program; `PulseServer::start` launches the server, waits until its socket answers,
 * then adds a silent stream and waits until the sink plays promptly. A Recording reads the sink's
 * monitor through a pipe on a thread of its own, and shares the samples and the count of loud
 * frames with the test under a mutex. The order matters: clients start after the server and go
 * before it.
 */
#include "host/sound/PulseServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include <SDL.h>

#include "runtime/Files.h"

namespace tindravel {
namespace {

using namespace std::chrono_literals;
using steady_clock = std::chrono::steady_clock;

constexpr auto LONGEST_START = 10s;
// How long a program may take to end after SIGTERM before it is killed.
constexpr auto LONGEST_STOP = 3s;
constexpr double PLAYS_NOW_SECONDS = 0.05;
constexpr const char* SINK = "speakers";

// The pointers lead into `texts`, which has to outlive them unchanged. The null at the end is how
// execve finds the end of a list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointed;
    for (std::string& text : texts)
        pointed.push_back(text.data());
    pointed.push_back(nullptr);
    return pointed;
}

/// The full path, found before forking: the child may do little more than replace itself.
std::string findProgram(const std::string& name) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    for (std::string folder; std::getline(path, folder, ':');)
        if (access((folder + '/' + name).c_str(), X_OK) == 0)
            return folder + '/' + name;
    throw std::runtime_error(name + " is not installed: tools/packages.sh names its package");
}

// Tells whether someone listens, which the mere existence of the socket's file would not. The
// address starts zeroed and the copy leaves its last byte alone, so the path ends in a zero.
bool canConnect(const std::string& socketPath) {
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    const bool connected = connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return connected;
}

} // namespace

// All that allocates memory is done before the fork, since another thread may hold the allocator's
// lock at that moment and the child would wait for it forever. `command` needs at least the
// program's name.
ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment, const std::string& log,
                           bool keepsOutput) {
    std::vector<std::string> arguments = command;
    arguments[0] = findProgram(command[0]);
    std::vector<std::string> variables = environment;
    const std::vector<char*> argv = pointers(arguments);
    const std::vector<char*> envp = pointers(variables);
    // Appending keeps the earlier output when a program is started again with the same log.
    // Close-on-exec leaves the child just the copies that dup2 makes, which do not inherit the
    // flag.
    const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    int pipeEnds[2] = {-1, -1};
    if (keepsOutput && pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    const pid_t parent = getpid();
    _pid = fork();
    if (_pid == 0) {
        // It ends with the test, should the test itself end abruptly.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent ended before prctl took effect, no signal would ever come; a changed
        // parent shows that. The signal is tied to the thread that forked, so that thread has to
        // last as long as the child is needed.
        if (getppid() != parent)
            _exit(1);
        dup2(keepsOutput ? pipeEnds[1] : logFile, STDOUT_FILENO);
        dup2(logFile, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        // Reached when execve fails. `_exit` leaves out the exit handlers and buffered output
        // copied from the parent.
        _exit(127);
    }
    close(logFile);
    if (keepsOutput) {
        // While this process held a writing end too, a reader would never see the end of the
        // output.
        close(pipeEnds[1]);
        _output = pipeEnds[0];
    }
    if (_pid < 0)
        throw std::runtime_error("cannot start " + command[0]);
}

ChildProcess::~ChildProcess() {
    if (_output >= 0)
        close(_output);
    // kill with 0 or -1 would reach a whole group of processes, or every one it may signal.
    if (_pid <= 0)
        return;
    kill(_pid, SIGTERM);
    for (const auto giveUp = steady_clock::now() + LONGEST_STOP; steady_clock::now() < giveUp;) {
        if (waitpid(_pid, nullptr, WNOHANG) == _pid)
            return;
        std::this_thread::sleep_for(5ms);
    }
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
}

// With WNOHANG, 0 means that the child still runs. The call that finds it ended also collects its
// exit status.
bool ChildProcess::isRunning() {
    return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0;
}

PulseServer::PulseServer()
    : _socket(_folder / "native"), _settings("pulseaudio", {{"PULSE_CLIENTCONFIG", _folder / "client.conf"},
                                                            {"PULSE_SERVER", "unix:" + _socket}}) {
    std::filesystem::create_directories(_folder / "run");
    std::filesystem::permissions(_folder / "run", std::filesystem::perms::owner_all);
    // Else a client that finds no server would start one itself, also after `stop`. The stream is
    // a temporary, so the file is written and closed before the server starts.
    std::ofstream(_folder / "client.conf") << "autospawn = no\n";
    start();
}

PulseServer::~PulseServer() {
    stop();
}

// The whole environment of a child, not an addition to this process's own, so that settings of the
// user's session do not reach it.
std::vector<std::string> PulseServer::environment() const {
    const std::string folder = _folder.path();
    return {"HOME=" + folder,
            "XDG_RUNTIME_DIR=" + folder + "/run",
            "PULSE_RUNTIME_PATH=" + folder + "/run",
            "PULSE_STATE_PATH=" + folder,
            "PULSE_CLIENTCONFIG=" + folder + "/client.conf",
            "PULSE_SERVER=unix:" + _socket,
            std::string("PATH=") + std::getenv("PATH")};
}

// Call it with no server running: the new process would start before the assignment lets the old
// one go, and both would want the same socket.
void PulseServer::start() {
    // Without its usual script, so that it loads nothing of the machine's: one sink, and our socket.
    _server = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                 "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                                 "--log-target=stderr",
                                 "--load=module-null-sink sink_name=" + std::string(SINK) + " rate=44100",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + _socket},
        environment(), _folder / "server.log");
    const auto giveUp = steady_clock::now() + LONGEST_START;
    while (!canConnect(_socket)) {
        // A server that has died fails at once, without waiting out the ten seconds.
        if (!_server->isRunning() || steady_clock::now() > giveUp) {
            // Ended before its log is read, so that its last words are in it.
            _server.reset();
            throw std::runtime_error("the sound server does not start: " +
                                     readFile(_folder / "server.log").value_or(""));
        }
        std::this_thread::sleep_for(10ms);
    }
    // An idle sink plays two seconds ahead at a time, and a stream is heard only after them. A silent
    // stream keeps it from going idle; once it has played out what lay ahead, it plays as it is given.
    _keepingAwake = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pacat", "--playback", "--raw", "--latency-msec=5", "/dev/zero"},
        environment(), _folder / "awake.log");
    // A latency that cannot be read counts as huge, so the wait goes on until it can, at most 20
    // seconds after the server was launched.
    while (sinkLatencySeconds() > PLAYS_NOW_SECONDS) {
        if (steady_clock::now() > giveUp + LONGEST_START)
            throw std::runtime_error("the sound server's sink does not play: " +
                                     readFile(_folder / "server.log").value_or(""));
        std::this_thread::sleep_for(50ms);
    }
}

// pactl inherits this process's environment, which `_settings` points at this server. The number
// after the first space is in microseconds: "Latency: 25000 usec" gives 0.025.
double PulseServer::sinkLatencySeconds() const {
    const std::unique_ptr<FILE, int (*)(FILE*)> listing(popen("pactl list sinks", "r"), pclose);
    std::array<char, 256> line{};
    while (listing && std::fgets(line.data(), line.size(), listing.get()))
        if (const std::string_view text(line.data()); text.starts_with("\tLatency: "))
            return std::stod(std::string(text.substr(text.find(' ') + 1))) / 1e6;
    return 1e9;
}

// The silent stream goes first, while its server is still there. Resetting an empty pointer does
// nothing, so a second call is harmless, and the folder and socket path stay for another `start`.
void PulseServer::stop() {
    _keepingAwake.reset();
    _server.reset();
}

// `_thread` is the last member, so all that `listen` uses exists before it runs.
PulseServer::Recording::Recording(const PulseServer& server)
    : _recorder({"parec", "--device=" + std::string(SINK) + ".monitor", "--raw", "--format=s16le",
                 "--rate=44100", "--channels=2", "--latency-msec=5"},
                server.environment(), server._folder / "recorder.log", true),
      _thread([this](const std::stop_token& stop) { listen(stop); }) {}

// The thread reads the recorder's pipe, so it has to end before that is closed. It looks for the
// request at least every 20 ms while the pipe is quiet.
PulseServer::Recording::~Recording() {
    _thread.request_stop();
    _thread.join();
}

Samples PulseServer::Recording::samples() const {
    const std::scoped_lock lock(_mutex);
    return _samples;
}

// The time since the last block counts on, but by no more than that block's loud frames, so the
// count halts when the stream does. After 4410 loud frames in blocks of 441, 5 ms later gives
// 4630.5 frames, or 0.105 s. The lower bound covers a block that arrives while this waits for the
// lock; before the first block the result is 0.
double PulseServer::Recording::secondsHeard() const {
    const auto now = steady_clock::now();
    const std::scoped_lock lock(_mutex);
    const double sinceBlock = std::chrono::duration<double>(now - _lastBlockAt).count();
    return (_loudFrames + std::clamp(sinceBlock * SAMPLE_RATE, 0.0, _lastBlockLoudFrames)) / SAMPLE_RATE;
}

void PulseServer::Recording::listen(const std::stop_token& stop) {
    constexpr int LOUD = 1000;
    /// Longer than a steady tone stays below LOUD about a zero crossing.
    constexpr std::ptrdiff_t QUIET_FRAMES_OF_A_TONE = SAMPLE_RATE / 1000;
    std::array<std::int16_t, 4096> block{};
    std::size_t carried = 0; // Bytes of a sample that came without the rest of its frame.
    while (!stop.stop_requested()) {
        pollfd waiting{_recorder.output(), POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        // Reads in behind the bytes carried over, so that a frame split between two reads comes
        // together again.
        const ssize_t bytes =
            read(_recorder.output(), reinterpret_cast<char*>(block.data()) + carried, sizeof block - carried);
        // The recorder has ended or the pipe failed; what was recorded stays available.
        if (bytes <= 0)
            return;
        // With 2 bytes carried and 4001 read, 4003 bytes make 1000 frames of 4 bytes, and 3 are
        // carried on.
        const std::size_t whole =
            (carried + static_cast<std::size_t>(bytes)) / (CHANNELS * sizeof(std::int16_t));
        const std::span frames(block.data(), whole * CHANNELS);
        const auto lastLoud =
            std::find_if(frames.rbegin(), frames.rend(), [](int sample) { return std::abs(sample) > LOUD; });
        // Samples up to and including the last loud one, rounded up to frames: 7 samples make 4.
        const std::ptrdiff_t framesToLastLoud = (frames.rend() - lastLoud + CHANNELS - 1) / CHANNELS;
        // In a block of 1000 frames, a last loud frame at 970 lies within 44 of the end, so the
        // tone is taken to go on and all 1000 count; at 600 it has stopped, and 600 count.
        const auto loudFrames =
            static_cast<double>(lastLoud == frames.rend() ? 0
                                : framesToLastLoud >= std::ssize(frames) / CHANNELS - QUIET_FRAMES_OF_A_TONE
                                    ? std::ssize(frames) / CHANNELS
                                    : framesToLastLoud);
        {
            // All four change under one lock, so that `secondsHeard` does not pair a new count
            // with an old time.
            const std::scoped_lock lock(_mutex);
            _samples.insert(_samples.end(), frames.begin(), frames.end());
            _loudFrames += loudFrames;
            _lastBlockLoudFrames = loudFrames;
            _lastBlockAt = steady_clock::now();
        }
        carried = carried + static_cast<std::size_t>(bytes) - frames.size_bytes();
        // Only after the samples were copied out, as `frames` looks into the same block. The
        // ranges may overlap, hence memmove.
        std::memmove(block.data(), reinterpret_cast<char*>(block.data()) + frames.size_bytes(), carried);
    }
}

} // namespace tindravel
