// One level, opened in a headless game of its own and watched frame by frame while it is played.
// Places are layout units.
#pragma once

#include <array>
#include <set>

#include "driver/HeadlessGame.h"
#include "levels/LevelPlan.h"
#include "runtime/Owner.h"

namespace tindravel {

struct TestScreen {
    std::string_view name;
    Platform platform;
    ScreenSize size;
};

/// One for each scale factor. Every level has to be winnable on all of them.
inline constexpr std::array<TestScreen, 3> TEST_SCREENS{{
    {"1280x720", Platform::Android, {1280, 720}},
    {"1024x768", Platform::Ios, {1024, 768}},
    {"480x320", Platform::Ios, {480, 320}},
}};

/// Nobody launches on a chosen frame, so a solution has to work when started this many frames late.
inline constexpr std::array<int, 4> LATE_STARTS{0, 4, 8, 12};

enum class Ending { Resting, Won, Lost, StillFlying, Refused };

/// Where play stands. Two playthroughs that agree in this go on alike, timing apart.
struct Progress {
    static constexpr int START = -1;
    auto operator<=>(const Progress&) const = default;

    int coins() const;

    Ending ending = Ending::Resting;
    int place = START;           ///< Which of the plan's catapult points last caught the bulb.
    unsigned coinsTaken = 0;     ///< A bit for each of the plan's coins,
    unsigned placesVisited = 0;  ///< for each catapult point,
    unsigned switchesTurned = 0; ///< and for each switch that was touched an odd number of times.
    bool usedSwitch = false;
    bool usedSpring = false;
    bool usedTeleporter = false;
};

class Playthrough {
public:
    struct Event {
        std::size_t step; ///< Into `path`.
        std::string what;
    };

    Playthrough(const LevelPlan& plan, const TestScreen& screen, int lateFrames = 0, std::uint64_t seed = 1);

    /// Plays driver commands; an `open` among them is passed over. Throws DriverError.
    void play(std::string_view script);
    /// Runs until the bulb rests or the level is over, ten seconds at most.
    void settle();

    HeadlessGame& game() { return _game; }
    const LevelPlan& plan() const { return _plan; }

    Progress progress;
    int hits = 0; ///< Shields lost, however many were given back.
    bool usedPowerUp = false;
    std::vector<Vec2> path; ///< A point for each frame in which the bulb moved.
    std::vector<Event> events;

private:
    void watch();
    void noteTouch(const std::string& name);
    int nearest(const std::vector<const Piece*>& pieces, unsigned except) const;

    const LevelPlan& _plan;
    std::vector<const Piece*> _coins;
    std::vector<const Piece*> _places;
    HeadlessGame _game;
    Owner _watcher;
    std::size_t _touchesSeen = 0;
    int _shieldHits = 0;
    bool _wasCaught = false;
};

/// As "cata2, 1 coin" or "won, 3 coins".
std::string describe(const LevelPlan& plan, const Progress& progress);

} // namespace tindravel
