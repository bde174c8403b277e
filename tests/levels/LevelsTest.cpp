/*
 * Checks the levels as they are shipped, and the tools that check them. A LevelPlan is read from
 * the source folder; the check functions return a list of faults, empty for a sound level, while a
 * Playthrough plays a script or launches and leaves its outcome in its progress.
 */
#include <gmock/gmock.h>

#include "levels/Launches.h"
#include "levels/PlayChecks.h"
#include "levels/Search.h"
#include "runtime/Files.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using EveryLevel = testing::TestWithParam<int>;

TEST_P(EveryLevel, IsSoundAndItsSolutionWins) {
    const LevelPlan plan(sourceFolder(), GetParam());
    EXPECT_THAT(checkInventory(plan), IsEmpty());
    EXPECT_THAT(checkPlacement(plan), IsEmpty());
    // No script beats the boss; a player who reacts to him does, in the boss's own tests.
    if (plan.number != BOSS_LEVEL) {
        EXPECT_THAT(checkSolution(plan), IsEmpty());
    }
}

// Range leaves out its end, so the + 1 brings in the boss's level, whose inventory and placement
// are checked like the others'.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, BOSS_LEVEL + 1),
                         testing::PrintToStringParamName());

TEST(Levels, TheCaterpillarsBombsSeldomSpoilTheSolution) {
    const LevelPlan plan(sourceFolder(), 83);
    for (const TestScreen& screen : TEST_SCREENS) {
        int wins = 0;
        // The seeds are fixed, so the same ten games are played on each run. A game counts as won
        // only if shortcomings() finds nothing; one whose script breaks off with a DriverError
        // counts as lost, and two of ten may be.
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            Playthrough playthrough(plan, screen, 0, seed);
            try {
                playthrough.play(readFile(plan.solutionPath(screen.name)).value());
                wins += shortcomings(plan, playthrough.progress).empty();
            } catch (const DriverError&) {
                // This seed's bombs have got him.
            }
        }
        EXPECT_GE(wins, 8) << screen.name;
    }
}

// A launch may win with fewer coins, or take three and not win; only both together would show that
// the lesson can be skipped.
TEST(Levels, TheLessonsOfGravityAndPortalGunNeedThemForThreeCoins) {
    for (const int number : {29, 85}) {
        const LevelPlan plan(sourceFolder(), number);
        Playthrough playthrough(plan, TEST_SCREENS.front());
        for (const Flight& flight : tryEveryLaunch(playthrough, std::array{0}))
            EXPECT_FALSE(flight.progress.ending == Ending::Won && flight.progress.coins() == 3)
                << number << ": " << flight.launch.shorthand();
    }
}

TEST(LevelTools, FindWhatIsWrongWithALayout) {
    LevelPlan plan(sourceFolder(), 3);
    // A copy, so moving it leaves the real fer1 in place. Pushed back under the same name, it
    // makes one bar too many, a double name and an overlap with the catapult.
    Piece bar = *plan.find("fer1");
    bar.centre = plan.find("catapult1")->centre;
    plan.pieces.push_back(bar);
    plan.pieces.push_back(
        {"switch1", 0, "SwitchOnOff", {668, 370}, {}, 0, {{"targetSwitch", std::string("fer1")}}});

    for (const char* fault : {"fer: 4 pieces, not 3", "2 pieces are named fer1", "switch1 names fer1"})
        EXPECT_THAT(checkInventory(plan), Contains(HasSubstr(fault)));
    for (const char* fault : {"deep on catapult1", "switch1 reaches off the stage"})
        EXPECT_THAT(checkPlacement(plan), Contains(HasSubstr(fault)));
    // The stored solution was made without the added switch, so it never touches one.
    EXPECT_THAT(checkSolution(plan), Contains(HasSubstr("touches no SwitchOnOff")));
}

TEST(LevelTools, TheSearchFindsMovesThatWin) {
    const LevelPlan plan(sourceFolder(), 1);
    const auto moves = searchSolution(plan, {});
    ASSERT_TRUE(moves);
    Playthrough playthrough(plan, TEST_SCREENS.back());
    // The search returns only the moves, so the wait before them and the wait for the win are
    // added here.
    playthrough.play(expandShorthand("w7" + *moves + "; until end win"));
    EXPECT_EQ(playthrough.progress.coins(), 3);
}

} // namespace
} // namespace tindravel
