/*
 * Plays short levels with one catapult point hanging above the bulb and checks when it catches
 * him, holds him and lets go. The helpers open such a level, throw the bulb and spell the point's
 * lamps as text. A throw has two ends: the bulb is ready to be aimed again, which means he was
 * caught, or the level is over. Later throws in a test start from wherever the last catch left
 * him, so their order matters.
 */
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsGraphics/CatapultView.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "support/LevelPlayTest.h"
#include "support/ShownPictures.h"

namespace tindravel {
namespace {

class CatapultPointTest : public LevelPlayTest {
protected:
    /// The point hangs above the bulb, a little to one side.
    CatapultPoint& openWithPoint(const std::vector<std::pair<std::string, std::string>>& properties = {}) {
        return *openWith({300, 300}, piece("catapult", "point", {310, 200}, properties))
                    .objectByName<CatapultPoint>("point");
    }

    /// Throws the bulb straight up, and tells whether he comes to rest again before the level is lost.
    bool isCaughtAfterLaunch(int strength) {
        // The angle of -90 is straight up, since y grows downwards.
        launchBulb(game(), -90, strength);
        EXPECT_TRUE(game().runUntil([] { return runningLevel().isReadyToAim() || runningLevel().isOver(); }));
        return !runningLevel().isOver();
    }

    /// From lamp 0 on: '*' is lit, '.' dark.
    static std::string lamps(const CatapultPoint& point) {
        std::string lamps;
        const auto& layers = dynamic_cast<const DisplaySprite&>(*point.graphics().view()).children();
        // The lamps are the first children of the view. Each shown picture's name ends in a space,
        // so the comparison holds for a layer that shows that one picture and nothing else.
        for (int i = 0; i < CatapultView::LAMPS; ++i)
            lamps += shownPictures(*layers[i]) == "catapultBulbOn " ? '*' : '.';
        return lamps;
    }
};

TEST_F(CatapultPointTest, HoldsTheBulbAtItsCentreAndGivesShieldsBack) {
    CatapultPoint& point = openWithPoint({{"ricarica", "2"}});
    ALevel& level = runningLevel();
    // Three hits less the 2 that the point gives back leave the 1 expected below.
    for (int hit = 0; hit < 3; ++hit)
        level.takeShieldHit();
    ASSERT_TRUE(isCaughtAfterLaunch(3));
    game().runFrames(300);
    EXPECT_LT(distance(level.getHero().position(), point.position()), 0.01);
    EXPECT_EQ(level.nRimbalzi(), 1);
    EXPECT_TRUE(level.bulbInsideCatapult());
    EXPECT_EQ(level.getHeroGraphic().stateBulb(), BULB_BULLET_TIME);

    play("launch 0 4\nwait 20");
    EXPECT_FALSE(level.bulbInsideCatapult());
    EXPECT_GT(bulbMotion()->place.x, 380);
}

TEST_F(CatapultPointTest, CatchesOncePerLampAndThenStandsStill) {
    CatapultPoint& point = openWithPoint({{"caricaBatteria", "6"}});
    EXPECT_EQ(lamps(point), "****");
    for (const char* left : {"***.", "**..", "*...", "...."}) {
        ASSERT_TRUE(isCaughtAfterLaunch(2));
        game().runFrames(30);
        EXPECT_EQ(lamps(point), left);
    }
    // All lamps are dark now, so this fifth throw falls past the point and the ring must keep its
    // angle until the defeat.
    play("launch -90 2\nwait 30");
    const double turn = point.graphics().ring().rotation;
    play("until end defeat");
    EXPECT_EQ(point.graphics().ring().rotation, turn);
}

TEST_F(CatapultPointTest, LetsTheBulbFallThroughWhileItCoolsDown) {
    // Twenty seconds outlast the second throw, so he passes the point and the level is lost.
    openWithPoint({{"coolDownMS", "20000"}});
    ASSERT_TRUE(isCaughtAfterLaunch(3));
    EXPECT_FALSE(isCaughtAfterLaunch(2));
}

TEST_F(CatapultPointTest, AnInactiveOneWaitsForItsSwitch) {
    EXPECT_EQ(lamps(openWithPoint({{"activeOnStart", "false"}})), ".***");
    EXPECT_FALSE(isCaughtAfterLaunch(3));

    CatapultPoint& point = openWithPoint({{"activeOnStart", "false"}});
    // Two events still leave the point active. If an event merely toggled it, the second would
    // switch it off again.
    point.changeStateBySensor();
    point.changeStateBySensor();
    EXPECT_TRUE(isCaughtAfterLaunch(3));
}

TEST_F(CatapultPointTest, DropsTheBulbAfterThreeMinutes) {
    openWithPoint();
    ASSERT_TRUE(isCaughtAfterLaunch(3));
    // Three minutes are 180 * 60 = 10,800 frames. This stops 20 short of them, and the 60 frames
    // below go past.
    game().runFrames(10'780);
    EXPECT_EQ(runningLevel().statoGioco(), STATO_CATAPULTA);
    game().runFrames(60);
    EXPECT_GT(bulbMotion()->place.y, 230);
}

TEST_F(CatapultPointTest, WhirrsOnlyWhileThePlayerAims) {
    const CatapultPoint& point = openWithPoint();
    ASSERT_TRUE(isCaughtAfterLaunch(3));
    const auto whirrs = [this] {
        game().runFrames(2);
        return engine().soundManager().isSoundPlaying("catapultSoundLoop");
    };
    EXPECT_FALSE(whirrs());
    // The finger goes down and up on the same spot, so the aim ends without a throw and the bulb
    // is still held for the launch below.
    const Vec2 finger = runningLevel().camera().worldToScreen(point.position());
    game().touchDown(0, finger);
    EXPECT_TRUE(whirrs());
    game().touchUp(0, finger);
    EXPECT_FALSE(whirrs());
    play("launch 0 4");
    EXPECT_FALSE(whirrs());
}

} // namespace
} // namespace tindravel
