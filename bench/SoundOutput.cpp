// Runs the real game in its real host, so that SDL's disk audio driver can record what it puts out.
//   tindravel-bench-sound menu|level N|video N|effects [the game's options]
// Each mark on standard output is "mark NAME SECONDS", the seconds since the speakers opened. The groups'
// volumes, as start-up set them from the saved sliders, come first as "volumes MUSIC EFFECTS".
#include <chrono>
#include <filesystem>

#include <fmt/core.h>

#include "Steps.h"
#include "audio/SoundManager.h"
#include "display/Stage.h"
#include "driver/LevelPlay.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/Tindravel.h"
#include "game/screens/LevelFlow.h"
#include "game/screens/StoryVideo.h"
#include "host/DesktopHost.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr int MENU_SECONDS = 76;  ///< A whole lap of the menu's music.
constexpr int LEVEL_SECONDS = 80; ///< A lap of the longest track.
/// In a level, the touch and the launch of a throw, as often as a player might throw.
constexpr int THROW_SECONDS = 6;
constexpr double LAUNCH_AFTER_TOUCH_SECONDS = 0.6;
/// Effects are played one by one, each alone; loops are halted after this.
constexpr double EFFECT_SECONDS = 4;
constexpr double LOOP_SECONDS = 2;

using Stopwatch = std::chrono::steady_clock;
Stopwatch::time_point opened;

void waitSeconds(double seconds) {
    waitFrames(static_cast<int>(seconds * FRAMES_PER_SECOND));
}

void mark(const std::string& name) {
    then([name] {
        fmt::print("mark {} {:.3f}\n", name,
                   std::chrono::duration<double>(Stopwatch::now() - opened).count());
        std::fflush(stdout);
    });
}

SoundManager& sounds() {
    return engine().soundManager();
}

void planMenu() {
    mark("menu");
    waitSeconds(MENU_SECONDS);
    mark("end");
}

void planLevel(int number) {
    then([number] { beginOpeningLevel(number); });
    steps.emplace_back([] { return !isLevelOpening(); });
    waitSeconds(2);
    mark("level");
    for (int second = 0; second < LEVEL_SECONDS; second += THROW_SECONDS) {
        then([] { sounds().startSound("soundTocco"); });
        waitSeconds(LAUNCH_AFTER_TOUCH_SECONDS);
        then([] { sounds().startSound("soundLancio"); });
        waitSeconds(THROW_SECONDS - LAUNCH_AFTER_TOUCH_SECONDS);
    }
    mark("end");
}

void planVideo(int number) {
    static StoryVideo video;
    static bool over = false;
    waitSeconds(2);
    then([number] {
        video.play(
            {.number = number, .locked = &stage(), .music = "soundtrackMenu", .then = [] { over = true; }});
    });
    mark("video");
    steps.emplace_back([] { return over; });
    mark("end");
}

/// Every effect file, alone, through the effects group: the menu's music is stopped first.
void planEffects() {
    waitSeconds(2);
    then([] { sounds().haltSound("soundtrackMenu"); });
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(runtime().applicationFile("assets/audio/fx")))
        files.push_back(entry.path());
    std::ranges::sort(files);
    for (const auto& file : files) {
        const std::string key = "measured_" + file.stem().string();
        const bool loops = file.stem() == "catapultLoop" || file.stem() == "passoRagno";
        then([key, file, loops] {
            sounds().registerSound(key, {.sound = "assets/audio/fx/" + file.filename().string(),
                                         .timesToPlay = loops ? SoundSettings::ENDLESS : 1});
        });
        waitSeconds(0.5); // It loads in the background.
        mark(file.stem().string());
        then([key] { sounds().startSound(key); });
        if (loops) {
            waitSeconds(LOOP_SECONDS);
            then([key] { sounds().haltSound(key); });
            waitSeconds(EFFECT_SECONDS - LOOP_SECONDS);
        } else {
            waitSeconds(EFFECT_SECONDS);
        }
    }
    mark("end");
}

} // namespace
} // namespace tindravel

int main(int argc, char* argv[]) {
    using namespace tindravel;
    std::vector<const char*> arguments(argv, argv + argc);
    const std::string scenario = argc > 1 ? argv[1] : "menu";
    arguments.erase(arguments.begin() + 1);
    int number = 0;
    if (scenario == "level" || scenario == "video") {
        number = std::stoi(arguments.at(1));
        arguments.erase(arguments.begin() + 1);
    }
    const CommandLine commandLine = parseCommandLine({"tindravel-bench-sound", ""}, arguments);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;

    steps.emplace_back([] { return !Constants::START_UP; });
    then([] {
        fmt::print("volumes {:.4f} {:.4f}\n", sounds().soundGroup("BGM").volume(),
                   sounds().soundGroup("SFX").volume());
    });
    DesktopHost host(commandLine.options);
    opened = Stopwatch::now();
    Tindravel game(host.pictures, host.speakers);
    if (scenario == "menu")
        planMenu();
    else if (scenario == "level")
        planLevel(number);
    else if (scenario == "video")
        planVideo(number);
    else if (scenario == "effects")
        planEffects();
    runSteps(host, game);
}
