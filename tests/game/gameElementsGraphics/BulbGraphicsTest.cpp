/*
 * Checks which pictures the bulb figure shows as it rests, is dragged, flies, presents a power-up
 * and breaks. States come from touches, scripts or direct changeState calls; shownAfter then runs
 * frames and returns the visible pictures as one string, so their order counts too.
 */
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/GameData.h"
#include "support/LevelPlayTest.h"
#include "support/ShownPictures.h"

#include <algorithm>

namespace tindravel {
namespace {

class BulbGraphicsTest : public LevelPlayTest {
protected:
    BulbGraphicsTest()
        : figure(openWith({300, 300}, piece("catapult", "point", {300, 200})).getHeroGraphic()) {}

    std::string shownAfter(int frames) {
        game().runFrames(frames);
        return shownPictures(figure);
    }

    void arm(int powerUp) {
        GameData::INDEX_CURRENT_POWERUP = powerUp;
        figure.changeState(BULB_IDLE);
        figure.changeState(BULB_IDLE_POWER_UP);
    }

    BulbGraphics& figure;
};

TEST_F(BulbGraphicsTest, FollowsTheBulbFromRestToDefeat) {
    EXPECT_EQ(shownAfter(0), "idle ");
    game().touchDown(0, figure.localToScreen({}));
    figure.showArrow(3);
    figure.showArrow(2);
    EXPECT_EQ(shownAfter(1), "carica arrow1 arrow2 sferaLancio ");
    // With two arrows shown the result is 129, not 86.
    EXPECT_EQ(figure.pointLastArrow(), 43 * 3);
    game().touchUp(0, figure.localToScreen({}));
    EXPECT_EQ(shownAfter(1), "idle ");

    play("launch -90 3");
    EXPECT_EQ(shownAfter(1), "lancio sferaLancio ");
    play("until ready true");
    const double turn = figure.rotation;
    EXPECT_EQ(shownAfter(10), "anim4 ");
    EXPECT_NEAR(figure.rotation - turn, 0.25, 1e-9);

    play("launch 0 5\nuntil end defeat");
    EXPECT_EQ(shownAfter(0), "morte ");
}

TEST_F(BulbGraphicsTest, EveryDragShowsAllItsArrows) {
    figure.showArrow(5);
    figure.changeState(BULB_IDLE);
    figure.showArrow(2);
    EXPECT_EQ(shownAfter(0), "idle arrow1 arrow2 ");
}

TEST_F(BulbGraphicsTest, TakesOutEachPowerUpAndHoldsIt) {
    int index = 0;
    for (const char* pose :
         {"static bussola CS ", "static flussoCanalizzatore CS ", "pistola CS ", "portalgun CS "}) {
        arm(index++);
        // The presentation is still running after 59 frames and has given way to the held pose by
        // frame 299.
        EXPECT_EQ(shownAfter(59), "select ");
        EXPECT_EQ(shownAfter(240), pose);
        // Taking the sounds empties the list, so the count covers this power-up alone.
        EXPECT_EQ(std::ranges::count(game().takeStartedSounds(), "soundPowerUp"), 1);
    }
}

TEST_F(BulbGraphicsTest, TheSamePowerUpIsNotPresentedTwice) {
    arm(0);
    game().runFrames(300);
    game().takeStartedSounds();
    arm(0);
    // The pose is reached within 62 frames, and the check below finds no new sound.
    EXPECT_EQ(shownAfter(62), "static CS bussola ");
    game().runFrames(60);
    EXPECT_TRUE(game().takeStartedSounds().empty());
}

TEST_F(BulbGraphicsTest, APresentationNeverCoversTheBrokenBulb) {
    arm(0);
    // Stops in mid-presentation; the 240 frames that follow would otherwise reach the held pose.
    game().runFrames(70);
    runningLevel().setStatoGioco(STATO_GAMEOVER);
    EXPECT_EQ(shownAfter(240), "morte ");
}

} // namespace
} // namespace tindravel
