// Runs the real game in its real host through one scenario, and prints that scenario's figures.
//   tindravel-bench-window menu|menu-memory|boss|journey|levels|unfocused [the game's options]
// The memory scenarios print their row themselves, with the accounting of their peak below it. They
// take the bare window's figures, as it prints them, from TINDRAVEL_BARE_WINDOW.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include <malloc.h>
#include <unistd.h>

#include <fmt/core.h>

#include "ResidentMemory.h"
#include "Steps.h"

#include "driver/LevelPlay.h"
#include "game/Constants.h"
#include "game/Tindravel.h"
#include "game/levels/ALevel.h"
#include "game/screens/HandleLevelsChoiceScreen.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/HandleScreensMenu.h"
#include "game/screens/LevelFlow.h"
#include "game/utility/HandleSounds.h"
#include "host/DesktopHost.h"
#include "host/sound/Samples.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr int LAST_LEVEL = 98;
/// Of the bare window's peak memory.
constexpr double MEMORY_BUDGET = 1.7;

/// Adds the milliseconds from `begin` to the new level's play to `times`.
void timeOpening(const std::function<void()>& begin, std::vector<double>& times) {
    // Shared by the first and last step of every opening, which works because the steps run one
    // after another. `times` is held by reference and must live until the last step has run.
    static Stopwatch::time_point start;
    then([begin] {
        start = Stopwatch::now();
        begin();
    });
    // runSteps asks this in the same frame in which `begin` ran, so `begin` must already have
    // marked the level as opening, or the time would end at once.
    steps.emplace_back([] { return !isLevelOpening(); });
    then([&times] {
        times.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    });
}

// Sorts its own copy, so the caller's order survives. Of an even number it takes the upper middle
// value: of 98 the one at index 49. There must be at least one value.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double residentMiB() {
    double pages = 0;
    // The first number in statm is the whole address space and the second the resident pages.
    // Reading twice into the same variable keeps the second.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // For example, 25,600 pages of 4096 bytes are 100 MiB.
    return pages * getpagesize() / (1 << 20);
}

// Set in main before the game is built. MemoryWatch::sample reads it, and the steps that start the
// watch run later still.
DesktopHost* host = nullptr;

/// Where the memory lies at the highest point that a frame sees. The true peak may lie within a frame.
struct Accounting {
    double sampledMiB = 0;
    double heapInUseMiB = 0;
    double heapFreeMiB = 0;
    ResidentMemory resident;
    std::vector<PictureLoader::HeldPicture> pictures;
    // The names alone; print works out the decoded size from the files.
    std::vector<std::string> effectFiles;
};

// Keeps the accounting of the highest frame seen since start, and prints it on demand. Each new
// high replaces the whole record, so its figures belong to the same moment.
class MemoryWatch : public Owner {
public:
    /// Worth a look at smaps again.
    static constexpr double RISE_MIB = 0.25;

    void start() {
        stage().enterFrame.add(*this, [this](double) { sample(); });
    }

    void sample() {
        const double now = residentMiB();
        // The cheap reading from statm decides whether the costly walk through smaps is
        // worthwhile. After a record of 100 MiB, 100.2 is passed over and 100.3 is taken, so the
        // record may lie up to 0.25 MiB below the highest frame.
        if (now <= _highest.sampledMiB + RISE_MIB)
            return;
        // glibc counts the large blocks that it maps one by one in hblkhd, apart from uordblks, so
        // the heap in use is the sum of both.
        const struct mallinfo2 heap = mallinfo2();
        constexpr double MIB = 1 << 20;
        _highest = {now,
                    static_cast<double>(heap.uordblks + heap.hblkhd) / MIB,
                    static_cast<double>(heap.fordblks) / MIB,
                    readResidentMemory(),
                    host->pictures.heldPictures(),
                    HandleSounds::registeredEffectFiles()};
    }

    /// The row, and the accounting below it. `budget` is a multiple of the bare window's peak.
    void print(std::string_view where, double budget) const {
        double floorPeakMiB = 0;
        ResidentMemory bare;
        // The order must match what BareWindow prints: the peak, the driver's code, other code,
        // the rest.
        std::istringstream(getenv("TINDRAVEL_BARE_WINDOW") ? getenv("TINDRAVEL_BARE_WINDOW") : "") >>
            floorPeakMiB >> bare.glDriverCodeMiB >> bare.otherCodeMiB >> bare.anonymousMiB;
        // Read before the effects are opened further down, so that their memory cannot raise the
        // peak that is printed.
        const double peakMiB = peakResidentMiB();
        fmt::print(
            "{:<34} {:<30} at most {} x a bare window's {:.0f} MiB\n", fmt::format("peak memory {}", where),
            fmt::format("{:.0f} MiB, {:.2f} x", peakMiB, peakMiB / floorPeakMiB), budget, floorPeakMiB);

        constexpr double MIB = 1 << 20;
        double texturesMiB = 0, fontMiB = 0;
        std::string textures;
        // A copy, because print is const and the sort puts the largest picture first.
        auto pictures = _highest.pictures;
        std::ranges::sort(pictures, std::greater(), &PictureLoader::HeldPicture::bytes);
        for (const auto& picture : pictures) {
            const double mib = static_cast<double>(picture.bytes) / MIB;
            // The font's picture has a figure of its own and stays out of the sum and list of
            // textures.
            if (fileStem(picture.source) == "Font") {
                fontMiB += mib;
                continue;
            }
            texturesMiB += mib;
            textures += fmt::format("{}{} {} x {} {:.1f}", textures.empty() ? "" : ", ",
                                    fileStem(picture.source), picture.width, picture.height, mib);
        }
        double soundMiB = 0;
        for (const std::string& file : _highest.effectFiles) {
            const Mp3File effect(runtime().applicationFile(file), Mp3File::Channels::AsRecorded);
            soundMiB +=
                effect.seconds() * SAMPLE_RATE * effect.channels() * sizeof(Samples::value_type) / MIB;
        }
        const ResidentMemory& own = _highest.resident;
        // The driver's own heap cannot be told from the game's in smaps, so a bare window's
        // anonymous memory stands for it.
        const double driverMiB = own.glDriverCodeMiB + bare.anonymousMiB;
        // What no other figure explains, found by subtraction, so it also takes up their errors
        // and may fall below zero. With 200 MiB sampled, 60 of textures, 4 of font, 30 of sound,
        // 50 of driver and 20 of other code, 36 remain.
        const double restMiB =
            _highest.sampledMiB - texturesMiB - fontMiB - soundMiB - driverMiB - own.otherCodeMiB;
        fmt::print(
            "    at the highest frame, {:.1f} MiB: textures {:.1f}, the font's picture {:.1f}, decoded "
            "effects "
            "{:.1f} ({} files; music streams), GL driver {:.1f} (its code {:.1f}, a bare window's heap "
            "{:.1f}), other libraries and the program {:.1f}, the rest {:.1f} (the allocator holds {:.1f} in "
            "use, {:.1f} free)\n",
            _highest.sampledMiB, texturesMiB, fontMiB, soundMiB, _highest.effectFiles.size(), driverMiB,
            own.glDriverCodeMiB, bare.anonymousMiB, own.otherCodeMiB, restMiB, _highest.heapInUseMiB,
            _highest.heapFreeMiB);
        fmt::print("    textures: {}\n", textures.empty() ? "none" : textures);
    }

private:
    Accounting _highest;
};

MemoryWatch memoryWatch;

// Like the other plans, this one queues steps and returns; they run once runSteps has started the
// game.
void planMenuMemory() {
    then([] { memoryWatch.start(); });
    waitFrames(60); // The map loads behind the main menu.
    then([] { memoryWatch.print("on the main menu", MEMORY_BUDGET); });
}

void planBoss() {
    then([] { memoryWatch.start(); });
    waitFrames(60);
    then([] { beginOpeningLevel(98); });
    // The wait counts from the start of the opening, so the watch sees the loading as well as the
    // play.
    waitFrames(300);
    then([] { memoryWatch.print("in the boss level", MEMORY_BUDGET); });
}

bool isShown(std::string_view screen) {
    return HandleScreensMenu::screenNavigator().shownScreenId() == screen;
}

/// The main menu, the chapter map, the level choice, then every level in turn, the boss last.
void planJourney() {
    then([] { memoryWatch.start(); });
    waitFrames(60);
    static const Owner waiting;
    then([] { HandleMapScreen::loadAndOpen(const_cast<Owner&>(waiting)); });
    // The screen's id alone is not enough: the step also waits for the transition to end before
    // the next screen is opened.
    steps.emplace_back(
        [] { return isShown("handleMenuChaptersChoice") && !HandleScreensMenu::isTransitionRunning(); });
    waitFrames(30);
    then([] { HandleLevelsChoiceScreen::open(); });
    steps.emplace_back(
        [] { return isShown("handleMenuLevelsChoice") && !HandleScreensMenu::isTransitionRunning(); });
    waitFrames(30);
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        then([level] { beginOpeningLevel(level); });
        steps.emplace_back([] { return !isLevelOpening(); });
        waitFrames(level == LAST_LEVEL ? 300 : 10);
    }
    then([] { memoryWatch.print("over a whole journey", MEMORY_BUDGET); });
}

void planLevels() {
    // Static, because the steps that fill and read these run after this function has returned.
    static std::vector<double> openings, memory;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        timeOpening([level] { beginOpeningLevel(level); }, openings);
        waitFrames(2);
        if (level == 14 || level == LAST_LEVEL) {
            // Both times in the same level, so that only what was left behind differs.
            then([] { beginOpeningLevel(1); });
            waitFrames(60);
            then([] { memory.push_back(residentMiB()); });
        }
    }
    // The openings hold level 1 at index 0, so index plus 1 is the level's number. The returns to
    // level 1 are not timed and cannot shift it. Memory holds two values, after level 14 and after
    // the last.
    then([] {
        const auto slowest = std::ranges::max_element(openings);
        fmt::print("{:.0f} {:.0f} {} {:.1f} {:.1f}\n", median(openings), *slowest,
                   slowest - openings.begin() + 1, memory.front(), memory.back());
    });
}

void planUnfocused() {
    waitFrames(60);
    then([] {
        SDL_Event lost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&lost);
        // A thread of its own measures, so the figure does not depend on the game playing frames
        // while it is out of focus.
        std::thread([] {
            constexpr int SECONDS = 5;
            // Leaves the game a second to react to the event before the measuring begins.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            // This clock counts the processor time of the whole process, all its threads together;
            // a sleeping thread adds nothing. A quarter of a second used within the 5 prints as
            // 5.00 percent.
            const std::clock_t before = std::clock();
            std::this_thread::sleep_for(std::chrono::seconds(SECONDS));
            fmt::print("{:.2f}\n",
                       100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / SECONDS);
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        }).detach();
    });
    // A step that is never done keeps the queue from running empty, which would end the program
    // before the thread has printed.
    steps.emplace_back([] { return false; });
}

} // namespace
} // namespace tindravel

int main(int argc, char* argv[]) {
    using namespace tindravel;
    const std::string scenario = argc > 1 ? argv[1] : "menu";
    // With a scenario given, the list starts at that word, which takes the place of the program's
    // name; the options follow it.
    const CommandLine commandLine =
        parseCommandLine({"tindravel-bench-window", ""}, {argv + (argc > 1), argv + argc});
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;

    // The menu is built in one frame, and has been drawn by the next.
    steps.emplace_back([] { return !Constants::START_UP; });
    // The first count falls in the frame in which START_UP is found cleared, so a wait of 2 ends
    // one frame later. A scenario without a plan below ends there.
    waitFrames(2);
    if (scenario == "menu-memory")
        planMenuMemory();
    else if (scenario == "boss")
        planBoss();
    else if (scenario == "journey")
        planJourney();
    else if (scenario == "levels")
        planLevels();
    else if (scenario == "unfocused")
        planUnfocused();

    DesktopHost desktop(commandLine.options);
    host = &desktop;
    Tindravel game(desktop.pictures, desktop.speakers);
    runSteps(desktop, game);
}
