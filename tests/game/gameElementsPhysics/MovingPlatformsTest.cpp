/*
 * Moves platforms and paddles in weightless levels and compares their places and spins with exact
 * values at three scales. The first test runs shuttling and circling platforms, then lets one
 * switch event reverse whether each is moving. The others hit paddles with the bulb, off the hub,
 * on the hub and after locking, or work the motor directly.
 */
#include "game/gameElementsPhysics/MyRevolutePlatform.h"
#include "support/MechanismTest.h"

namespace tindravel {
namespace {

using MovingPlatformsAtEachScale = MechanismAtEachScale;

TEST_P(MovingPlatformsAtEachScale, ShuttleAndCircleInLayoutUnitsUntilASwitchStopsThem) {
    openWeightless(piece("switch", "switch1", {260, 200}, {{"targetSwitch", "mov1,mov2,mov3"}}) +
                   piece("movingIron", "mov1", {300, 50}, {{"endX", "420"}, {"endY", "110"}}) +
                   piece("movingGlass", "mov2", {100, 300}, {{"endX", "220"}, {"enable", "false"}}) +
                   piece("revolving", "mov3", {500, 280}));
    EXPECT_TRUE(isNear(placeOf("mov1"), {360, 80}));
    EXPECT_TRUE(isNear(placeOf("mov3"), Vec2{500, 280} + Vec2::polar(60, 2)));
    game().runFrames(90);
    // The shuttle goes one unit of x a frame: from 360 it needs 60 frames to the end at 420 and
    // spends the other 30 coming back to 390. Ninety more bring it to 300.
    EXPECT_TRUE(isNear(placeOf("mov1"), {390, 95}));
    game().runFrames(90);
    EXPECT_TRUE(isNear(placeOf("mov1"), {300, 50}));
    EXPECT_TRUE(isNear(placeOf("mov2"), {100, 300}));

    play("launch 0 2");
    ASSERT_TRUE(framesUntilSound("soundSwitch"));
    const Vec2 shuttle = placeOf("mov1"), circler = placeOf("mov3");
    game().runFrames(30);
    EXPECT_TRUE(isNear(placeOf("mov1"), shuttle));
    EXPECT_TRUE(isNear(placeOf("mov3"), circler));
    // The same event starts the platform that was disabled, which has gone 30 units in 30 frames.
    EXPECT_TRUE(isNear(placeOf("mov2"), {130, 300}));
}

TEST_P(MovingPlatformsAtEachScale, APaddleGivesWayToABlowAndRunsDownToItsLockAngle) {
    openWeightless(piece("paddle", "pala1", {164, 260}, {{"angoloDiBlocco", "90"}}), WATER_LEVEL);
    const auto& paddle = named<MyRevolutePlatform>("pala1");
    play("launch 90 3");
    ASSERT_TRUE(framesUntilSound("metal"));
    // Three quarters of the way to the right tip, from above.
    EXPECT_NEAR(paddle.body().angularVelocity(), 6, 0.01);
    EXPECT_TRUE(isNear(runningLevel().getHero().body().linearVelocity(), {0, 0.975}));

    // Takes the bulb out of the way, so that the paddle runs down undisturbed.
    sendBulb({400, 100}, {});
    ASSERT_TRUE(game().runUntil([&] { return paddle.body().angularVelocity() == 0; }));
    // A paddle looks the same after half a turn, so 270 degrees count as 90.
    EXPECT_NEAR(std::fmod(paddle.rotation(), 180), 90, 2);

    // Once locked, the paddle no longer gives way: it stays at rest and the bulb bounces back to
    // the right.
    sendBulb({230, 230}, {-200, 0});
    ASSERT_TRUE(framesUntilSound("metal"));
    EXPECT_EQ(paddle.body().angularVelocity(), 0);
    EXPECT_GT(velocityOf("bulb").x, 50);
}
INSTANTIATE_TEST_SUITE_P(, MovingPlatformsAtEachScale, testing::Values(1, 2, 3));

using PaddleTest = MechanismTest;

TEST_F(PaddleTest, ABlowOnItsHubDoesNotTurnIt) {
    // The hub lies straight below the bulb, so the blow has no lever.
    openWeightless(piece("paddle", "pala1", {200, 260}), WATER_LEVEL);
    play("launch 90 3");
    ASSERT_TRUE(framesUntilSound("metal"));
    EXPECT_EQ(named<MyRevolutePlatform>("pala1").body().angularVelocity(), 0);
}

TEST_F(PaddleTest, ItsMotorKeepsWhateverSpinItHasWhenSwitchedOn) {
    openWeightless(piece("paddle", "pala1", {400, 200}, {{"enableMotor", "true"}, {"motorSpeed", "-2"}}),
                   WATER_LEVEL);
    auto& paddle = named<MyRevolutePlatform>("pala1");
    EXPECT_EQ(paddle.body().angularVelocity(), -2);
    // The first event switches the motor off and the spin decays from -2 to about -0.9. The second
    // switches it on again and must hold that value, not return to -2.
    for (int event = 0; event < 2; ++event) {
        paddle.changeStateBySensor();
        game().runFrames(100);
        EXPECT_NEAR(paddle.body().angularVelocity(), -2 * std::pow(0.992, 100), 1e-4);
    }
}

} // namespace
} // namespace tindravel
