// Runs the real game in its real host through one scenario, and prints that scenario's figures.
//   tindravel-bench-window menu|boss|levels|unfocused [the game's options]
#include <algorithm>
#include <deque>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include <fmt/core.h>

#include "driver/LevelPlay.h"
#include "game/Constants.h"
#include "game/Tindravel.h"
#include "game/levels/ALevel.h"
#include "game/screens/LevelFlow.h"
#include "host/DesktopHost.h"

namespace tindravel {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Each step is asked once a frame, until it answers that it is done.
std::deque<std::function<bool()>> steps;

void then(const std::function<void()>& action) {
    steps.emplace_back([action] { return action(), true; });
}

void waitFrames(int frames) {
    steps.emplace_back([frames]() mutable { return --frames <= 0; });
}

/// Adds the milliseconds from `begin` to the new level's play to `times`.
void timeOpening(const std::function<void()>& begin, std::vector<double>& times) {
    static Stopwatch::time_point start;
    then([begin] {
        start = Stopwatch::now();
        begin();
    });
    steps.emplace_back([] { return !isLevelOpening(); });
    then([&times] {
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    });
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

rusage usage() {
    rusage figures{};
    getrusage(RUSAGE_SELF, &figures);
    return figures;
}

double residentMiB() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / (1 << 20);
}

void planBoss() {
    waitFrames(60); // The map loads behind the main menu.
    then([] { beginOpeningLevel(98); });
    waitFrames(300);
    then([] { fmt::print("{}\n", usage().ru_maxrss / 1024); });
}

void planLevels() {
    static std::vector<double> openings, memory;
    for (int level = 1; level <= 98; ++level) {
        timeOpening([level] { beginOpeningLevel(level); }, openings);
        waitFrames(2);
        if (level == 14 || level == 98) {
            // Both times in the same level, so that only what was left behind differs.
            then([] { beginOpeningLevel(1); });
            waitFrames(60);
            then([] { memory.push_back(residentMiB()); });
        }
    }
    then([] {
        fmt::print("{:.0f} {:.0f} {:.1f} {:.1f}\n", median(openings), std::ranges::max(openings),
                   memory.front(), memory.back());
    });
}

void planUnfocused() {
    waitFrames(60);
    then([] {
        SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&lost);
        std::thread([] {
            constexpr int SECONDS = 5;
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::clock_t before = std::clock();
            std::this_thread::sleep_for(std::chrono::seconds(SECONDS));
            fmt::print("{:.2f}\n",
                       100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / SECONDS);
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        }).detach();
    });
    steps.emplace_back([] { return false; });
}

} // namespace
} // namespace tindravel

int main(int argc, char* argv[]) {
    using namespace tindravel;
    const std::string scenario = argc > 1 ? argv[1] : "menu";
    const CommandLine commandLine =
        parseCommandLine({"tindravel-bench-window", ""}, {argv + (argc > 1), argv + argc});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;

    // The menu is built in one frame, and has been drawn by the next.
    steps.emplace_back([] { return !Constants::START_UP; });
    waitFrames(2);
    if (scenario == "boss")
        planBoss();
    else if (scenario == "levels")
        planLevels();
    else if (scenario == "unfocused")
        planUnfocused();

    DesktopHost host(commandLine.options);
    Tindravel game(host.pictures, host.speakers);
    stage().enterFrame.add(game, [](double) {
        while (!steps.empty() && steps.front()())
            steps.pop_front();
        if (steps.empty()) {
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        }
    });
    host.run(game);
}
