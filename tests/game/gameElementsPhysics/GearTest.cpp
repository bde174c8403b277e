/*
 * Rests a gear on a platform, lets a switch move the platform away and measures the gear's fall at
 * three scales, before and after gravity is turned round.
 */
#include "support/MechanismTest.h"

namespace tindravel {
namespace {

using GearAtEachScale = MechanismAtEachScale;

TEST_P(GearAtEachScale, RestsOnAShelfUntilASwitchPullsItAwayAndNeverFallsUpwards) {
    ALevel& level =
        openWith(START,
                 piece("switch", "switch1", {200, 150}, {{"targetSwitch", "mov1"}}) +
                     piece("movingIron", "mov1", {400, 100}, {{"endX", "600"}, {"enable", "false"}}) +
                     piece("gear", "gear1", {400, 79}),
                 {-500, -500}, DRY_LEVEL);
    EXPECT_TRUE(isNear(placeOf("gear1"), {400, 79}, 1));
    play("launch -90 2");
    ASSERT_TRUE(game().runUntil([] { return placeOf("gear1").y > 130; }, 80));

    // Gives the speed gained downwards in one frame, times 30.
    const auto fall = [this] {
        const PhysicsBody& gear = named<PhysicsObject>("gear1").body();
        const double before = gear.linearVelocity().y;
        game().runFrames();
        return (gear.linearVelocity().y - before) * 30;
    };
    EXPECT_NEAR(fall(), 2.6 * GetParam(), 0.01);
    // The gain stays positive, so the gear still falls down. It is now 7.8 at each scale, which
    // before held at scale 3 alone: 2.6 * 3.
    level.getPhysicsWorld().worldGravity *= -1;
    EXPECT_NEAR(fall(), 7.8, 0.01);
}
INSTANTIATE_TEST_SUITE_P(, GearAtEachScale, testing::Values(1, 2, 3));

} // namespace
} // namespace tindravel
