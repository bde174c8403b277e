/*
 * Plays levels in headless games and returns what is wrong with them as text, an empty list
 * meaning a pass. The solution check replays a saved script for each screen and late start, and
 * hands the final `Progress` to `shortcomings`, which the search also uses to judge a win. The
 * shortcut check needs no script: it tries launches from the level's opening position.
 */
#include "levels/PlayChecks.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "levels/Launches.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

constexpr std::array POWER_UP_TUTORIALS{15, 29, 57, 85};

Faults playSolution(const LevelPlan& plan, const std::string& script, const TestScreen& screen,
                    int lateFrames) {
    // Declared outside the `try` so that the handler can still tell how far play came before the
    // command failed.
    Playthrough playthrough(plan, screen, lateFrames);
    try {
        playthrough.play(script);
    } catch (const DriverError& error) {
        return {describe(plan, playthrough.progress) + "; " + error.what()};
    }
    Faults faults = shortcomings(plan, playthrough.progress);
    // Wrong both ways: level 29 solved without a power-up is a fault, and so is level 30 solved
    // with one.
    if (playthrough.usedPowerUp != (std::ranges::count(POWER_UP_TUTORIALS, plan.number) > 0))
        faults.push_back(playthrough.usedPowerUp ? "uses a power-up" : "does not use the level's power-up");
    return faults;
}

} // namespace

Faults shortcomings(const LevelPlan& plan, const Progress& progress) {
    Faults faults;
    if (progress.ending != Ending::Won || progress.coins() < 3)
        faults.push_back(describe(plan, progress));
    const auto places = std::ssize(plan.ofType("CatapultPoint"));
    // Doubling avoids rounding the half down: of 5 points, 2 visited fail as 4 < 5 and 3 pass.
    // Without any points, 0 < 0 is false.
    if (const int visited = std::popcount(progress.placesVisited); 2 * visited < places)
        faults.push_back(fmt::format("is caught by only {} of {} catapult points", visited, places));
    for (const auto& [type, used] : {std::pair{"SwitchOnOff", progress.usedSwitch},
                                     {"Molla", progress.usedSpring},
                                     {"MyTeleporter", progress.usedTeleporter}})
        if (!used && !plan.ofType(type).empty())
            faults.push_back(fmt::format("touches no {}", type));
    return faults;
}

Faults checkSolution(const LevelPlan& plan) {
    Faults faults;
    for (const TestScreen& screen : TEST_SCREENS) {
        const auto script = readFile(plan.solutionPath(screen.name));
        // The newline keeps `open 1` from matching `open 12`. `play` passes over the `open` line,
        // so it has to be compared with the level here.
        if (!script || script->find(fmt::format("open {}\n", plan.number)) == std::string::npos ||
            !script->ends_with("until end win\n"))
            return {"there is no solution that runs from its `open` to `until end win`"};
        for (const int late : LATE_STARTS) {
            const Faults found = playSolution(plan, *script, screen, late);
            for (const std::string& fault : found)
                faults.push_back(fmt::format("on {}, {} frames late: {}", screen.name, late, fault));
            // One failing late start is enough for a screen; the next screen is still tried.
            if (!found.empty())
                break;
        }
    }
    return faults;
}

Faults checkShortcuts(const LevelPlan& plan) {
    if (plan.ofType("CatapultPoint").size() < 2 || plan.number == BOSS_LEVEL)
        return {};
    Faults faults;
    Playthrough playthrough(plan, TEST_SCREENS.front());
    for (const Flight& flight : tryEveryLaunch(playthrough, std::array{0}))
        if (flight.progress.ending == Ending::Won && flight.progress.coins() > 1)
            faults.push_back(fmt::format("the single launch {} wins with {} coins", flight.launch.shorthand(),
                                         flight.progress.coins()));
    return faults;
}

} // namespace tindravel
