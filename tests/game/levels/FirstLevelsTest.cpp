/*
 * Plays the first three levels on four screen sizes and checks that they are lost, won and scored
 * alike on each. A recorded solution is played straight after a loss, so it also shows that a lost
 * level can be played again. Free flight is compared with a calculation in layout units, which do
 * not depend on the screen.
 */
#include <filesystem>

#include "driver/LevelPlay.h"
#include "game/GameData.h"
#include "game/levels/ALevel.h"
#include "runtime/Device.h"
#include "runtime/Files.h"
#include "support/PlayTest.h"

namespace tindravel {
namespace {

class FirstLevels : public PlayTest, public testing::WithParamInterface<ScreenSize> {
protected:
    FirstLevels() { options.screen = GetParam(); }
};

TEST_P(FirstLevels, AreLostByAShotAtTheFloorAndWonWithAllCoinsByTheirSolutions) {
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        openLevel(game(), number);
        play("launch 90 3\nuntil end defeat");
        EXPECT_EQ(runningLevel().touchedNames(), std::vector<std::string>{"floor"});
        // Must be checked before the solution is played, since winning is what makes the next
        // level available.
        EXPECT_FALSE(GameData::XML_GAME.level(number + 1).available);

        play(readFile(sourceFolder() + "/tests/solutions/Level" + std::to_string(number) + "_Chap_1.txt")
                 .value());
        // All coins are taken, and the score comes to 18000 + 6000 = 24000 whatever the screen.
        EXPECT_EQ(GameData::XML_GAME.level(number), (SavedLevel{true, 3, 3 * 6000 + 6 * 1000}));
        EXPECT_TRUE(GameData::XML_GAME.level(number + 1).available);
    }
}

TEST_P(FirstLevels, FreeFlightFollowsTheSameArcInLayoutUnits) {
    constexpr double GRAVITY = 78;
    constexpr double STEP = 1.0 / 30;
    constexpr double SPEEDS[] = {105, 135, 180, 240, 388.5};
    for (int strength = 1; strength <= 5; ++strength) {
        openLevel(game(), 1);
        BulbMotion expected{bulbMotion()->place, Vec2::polar(SPEEDS[strength - 1], toRadians(-155))};
        EXPECT_LT(distance(expected.place, {335, 285}), 0.01);
        launchBulb(game(), -155, strength);
        for (int frame = 0; frame < 28; ++frame) {
            // The velocity changes before the place does, and this order matters. Moving first
            // would miss 78 / 900 units in each frame, about 2.4 after 28 frames, far beyond the
            // 0.01 allowed.
            expected.velocity.y += GRAVITY * STEP;
            expected.place += expected.velocity * STEP;
        }
        game().runFrames(28);
        EXPECT_LT(distance(bulbMotion()->place, expected.place), 0.01) << "strength " << strength;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstLevels,
                         testing::Values(ScreenSize{480, 320}, ScreenSize{1024, 768}, ScreenSize{1280, 720},
                                         ScreenSize{2340, 1080}),
                         [](const auto& test) {
                             // Gives readable test names such as 480x320; a test name may hold
                             // only letters, digits and underscores.
                             return std::to_string(test.param.width) + 'x' +
                                    std::to_string(test.param.height);
                         });

using LevelsOnIOS = PlayTest;

TEST_F(LevelsOnIOS, ComeFromTheProgramItself) {
    const TemporaryFolder withoutLevels;
    // The folder holds a link to the assets and nothing else, so a level that opens cannot have
    // been read from it.
    std::filesystem::create_directory_symlink(sourceFolder() + "/assets", withoutLevels / "assets");
    options.appDir = withoutLevels.path();
    options.platform = Platform::Ios;
    play("open 1\nlaunch -90 3\nuntil end win");
}

} // namespace
} // namespace tindravel
