/*
 * Checks the driver's commands for playing a level: launching the bulb at an angle and strength,
 * opening a level with what it depends on, and describing the state. Each test sets up its level
 * with openWith(), acts through launchBulb() or a script, and compares speeds, errors or whole
 * descriptions.
 */
#include "driver/Answers.h"
#include "game/GameData.h"
#include "support/LevelPlayTest.h"

namespace tindravel {
namespace {

using LevelCommands = LevelPlayTest;

TEST_F(LevelCommands, LaunchGivesEveryDirectionAndStrengthThatAPlayerHas) {
    // The speed expected for each strength from 1 to 5, at index strength - 1.
    constexpr double SPEEDS[] = {105, 135, 180, 240, 388.5};
    for (const ScreenSize screen : {ScreenSize{480, 320}, ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        closeGame();
        options.screen = screen;
        openWith({335, 189});
        for (int degrees = -180; degrees < 180; degrees += 15) {
            for (int strength = 1; strength <= 5; ++strength) {
                SCOPED_TRACE(testing::Message() << screen.width << ": " << degrees << ' ' << strength);
                // Every launch starts from a freshly opened level, since the one before has sent
                // the bulb off.
                openLevel(game(), OWN_LEVEL);
                // The four diagonals, 45 and 135 degrees to either side, are refused at the
                // weakest strength. The refusal must leave the level ready to aim.
                if (strength == 1 && std::abs(degrees) % 90 == 45) {
                    EXPECT_THROW(launchBulb(game(), degrees, strength), DriverError);
                    EXPECT_TRUE(runningLevel().isReadyToAim());
                    continue;
                }
                launchBulb(game(), degrees, strength);
                EXPECT_LT(
                    distance(bulbMotion()->velocity, Vec2::polar(SPEEDS[strength - 1], toRadians(degrees))),
                    0.01);
            }
        }
    }
}

TEST_F(LevelCommands, LaunchRefusesADragThatWouldLeaveTheScreen) {
    openWith({-20, 189});
    EXPECT_THROW(play("launch 0 5"), DriverError);
    EXPECT_EQ(describe(game(), "statoGioco"), 1);
    // From the same place and at the same angle a weaker launch is accepted, so it is the length
    // of the drag that was refused.
    play("launch 0 2");
}

TEST_F(LevelCommands, OpenUnlocksWhatComesBeforeAndPlaysTheSameWhateverRanFirst) {
    EXPECT_EQ(describe(game(), "bulb"), nullptr);
    const auto bounce = [this] {
        openWith({300, 200}, piece("glass", "vetro", {400, 300}, {{"rotation", "-20"}}), {}, 30);
        play("launch 20 2\nwait 45");
        Json answer = describe(game());
        // The frame number runs on from one level to the next, so it would differ between two
        // equal runs.
        answer.erase("frame");
        return answer;
    };
    const Json first = bounce();
    EXPECT_EQ(first["touched"], Json({"vetro"}));
    const SavedGame& saved = GameData::XML_GAME;
    // Opening the level unlocks up to these indexes, and the next index of each list must stay
    // locked.
    EXPECT_TRUE(saved.powerUps[1].available && saved.videos[3].played &&
                saved.chapters[2].levels[1].available);
    EXPECT_FALSE(saved.powerUps[2].available || saved.videos[4].played ||
                 saved.chapters[2].levels[2].available);

    // A different launch played to its end lies between the two runs, so anything it left behind
    // would show in the second description.
    openWith({100, 100});
    play("launch 90 3\nuntil statoGioco 1000\nwait 17");
    EXPECT_EQ(bounce(), first);
}

} // namespace
} // namespace tindravel
