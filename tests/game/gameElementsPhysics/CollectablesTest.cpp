/*
 * Flies the bulb through coins, pick-ups and capsules at the exit, then checks the level's count,
 * the sounds, the pictures left and the power-ups unlocked in GameData. The capsule tests open
 * their own level with a special exit and measure the frames between arrival and end screen,
 * because the collection delays the win. What one win unlocks is still there when the level is
 * opened again.
 */
#include "game/GameData.h"
#include "game/gameElementsPhysics/ObloEnd.h"
#include "runtime/Diagnostics.h"
#include "support/LevelPlayTest.h"
#include "support/ShownPictures.h"

#include <algorithm>

namespace tindravel {
namespace {

class CollectablesTest : public LevelPlayTest {
protected:
    /// Flies up into an exit with a capsule. Returns the frames from the arrival to the end screen.
    int winCapsule() {
        launchBulb(game(), -90, 3);
        EXPECT_TRUE(game().runUntil([] { return runningLevel().isOver(); }));
        // The level is over on arrival, but the end screen comes later. The difference is the
        // delay being measured.
        const int arrival = game().frame();
        play("until end win");
        return game().frame() - arrival;
    }

    std::string openWithCapsule(const std::string& powerUp) {
        writeLayout(
            surroundings() + piece("bulb", "bulb", {300, 300}) +
            piece("exit", "endLevelSensor", {300, 200}, {{"obloSpecialPU", "true"}, {"typePU", powerUp}}));
        openLevel(game(), OWN_LEVEL);
        return shownExit();
    }

    static std::string shownExit() { return shownPictures(*runningLevel().endLevelSensor().view()); }
    auto timesHeard(const char* sound) { return std::ranges::count(game().takeStartedSounds(), sound); }
};

TEST_F(CollectablesTest, ACoinCountsOnceAndOnlyForTheBulb) {
    // Coins lie 15 units left of and above their layout place, so the first two are centred on x =
    // 300, in the bulb's line of flight.
    ALevel& level =
        openWith({300, 300}, piece("coin", "low", {315, 265}) + piece("coin", "high", {315, 215}) +
                                 piece("coin", "aside", {515, 215}));
    // The stone sits right on the third coin, which must stay uncollected because a stone is not
    // the bulb.
    level.addObject(make<PhysicsObject>("stone")).setPosition(level.objectByName("aside")->position());
    launchBulb(game(), -90, 3);
    ASSERT_TRUE(game().runUntil([&] { return level.isOver(); }));
    EXPECT_EQ(level.nCollectable(), 2);
    EXPECT_EQ(timesHeard("collectable"), 2);
    EXPECT_EQ(std::ranges::count(level.objectList(), "coin", &SceneObject::name), 1) << "pictures left";
}

TEST_F(CollectablesTest, APickUpIsWonWithTheLevelAndIsNoCoin) {
    ALevel& level =
        openWith({300, 300}, piece("pickup", "gift", {315, 255}, {{"typePU", "FireBall"}}), {300, 150});
    EXPECT_EQ(shownPictures(*level.objectByName("gift")->view()), "pUpFx 2 ");
    play("launch -90 3\nuntil end win");
    EXPECT_EQ(level.objectByName("gift"), nullptr);
    EXPECT_EQ(level.nCollectable(), 0);
    EXPECT_TRUE(GameData::XML_GAME.powerUp("FireBall")->available);
}

TEST_F(CollectablesTest, ACapsuleHoldsUpTheWinOnceAndIsEmptyAfterwards) {
    EXPECT_EQ(openWithCapsule("FireBall"), "obloAperto capsuleBottom pUpFx 2_Game capsuleTop ");
    // The collection takes 72 frames and the usual wait 30. The second win below has nothing to
    // collect and takes the 30 alone.
    EXPECT_NEAR(winCapsule(), 72 + 30, 2);
    EXPECT_EQ(shownExit(), "obloChiuso capsuleBottom capsuleTop ");
    EXPECT_TRUE(GameData::XML_GAME.powerUp("FireBall")->available);

    EXPECT_EQ(openWithCapsule("FireBall"), "obloAperto capsuleBottom capsuleTop ");
    EXPECT_NEAR(winCapsule(), 30, 1);
    EXPECT_EQ(GameData::COLLECTABLE, "");
}

TEST_F(CollectablesTest, LeavingDuringTheCollectionWinsNothing) {
    openWithCapsule("FireBall");
    launchBulb(game(), -90, 3);
    ASSERT_TRUE(game().runUntil([] { return runningLevel().isOver(); }));
    openWithCapsule("FireBall");
    // A collection left running would end within 72 + 30 = 102 frames, so 120 are enough to show
    // that the new level does not receive its win.
    game().runFrames(120);
    EXPECT_FALSE(GameData::XML_GAME.powerUp("FireBall")->available);
    EXPECT_EQ(timesHeard("obloEnd"), 0);
}

TEST_F(CollectablesTest, ACapsuleOfAnUnknownPowerUpIsALayoutError) {
    EXPECT_THROW(openWithCapsule("Jetpack"), FatalError);
}

} // namespace
} // namespace tindravel
