/*
 * Sends the bulb into springs in weightless levels and follows him by the sounds of the catch and
 * the shot. The frames between the two sounds give the holding time, and his velocity and place at
 * the second give the shot. Further tests wear a spring out and work two of them from one switch.
 */
#include "game/gameElementsPhysics/Molla.h"

#include "game/gameElementsGraphics/MollaView.h"
#include "support/MechanismTest.h"
#include "support/ShownPictures.h"

namespace tindravel {
namespace {

using MollaTest = MechanismTest;
using MollaAtEachScale = MechanismAtEachScale;

constexpr Vec2 SPRING{280, 205};

TEST_P(MollaAtEachScale, HoldsTheBulbThenShootsHimTheWayItPoints) {
    // At scale 3 a sideways shot also rises by 20, while the upward one is the same at each scale.
    const double lift = GetParam() == 3 ? -20 : 0;
    const struct {
        double degrees;
        const char* delayMS;
        int holdFrames;
        Vec2 velocity;
    } rows[] = {{0, "0", 1, {600, lift}}, {180, "100", 7, {-600, lift}}, {-90, "300", 19, {0, -600}}};
    // The hold is the delay in frames plus one: 100 ms are 6 frames and give 7, 300 ms are 18 and
    // give 19.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        openWeightless(turned(piece("spring", "m1", SPRING, {{"delayMS", row.delayMS}}), row.degrees));
        play("launch 0 3");
        ASSERT_TRUE(framesUntilSound("mollaIn"));
        EXPECT_EQ(framesUntilSound("mollaOut"), row.holdFrames);
        // The world's limit on speed takes a third of a unit off a lifted shot.
        EXPECT_TRUE(isNear(velocityOf("bulb"), row.velocity, 0.5));
        EXPECT_TRUE(isNear(placeOf("bulb"), SPRING + row.velocity / 30));
    }
}
INSTANTIATE_TEST_SUITE_P(, MollaAtEachScale, testing::Values(1, 2, 3));

TEST_F(MollaTest, IgnoresTheBulbWhileItCoolsDownAndGoesOutAtTheFifthTouch) {
    openWeightless(piece("spring", "m1", SPRING));
    play("launch 0 3");
    const auto catches = [this] {
        sendBulb(START, {180, 0});
        return framesUntilSound("mollaIn", 30) && framesUntilSound("mollaOut");
    };
    // Each round has one catch and one touch during the cool-down. The ignored touches do not
    // count, or the spring would go out before the fifth catch is due.
    for (int round = 0; round < 4; ++round) {
        EXPECT_TRUE(catches());
        EXPECT_FALSE(catches());
        // Parks the bulb away from the spring until the cool-down has passed.
        sendBulb(START, {});
        game().runFrames(30);
    }
    const Molla& spring = named<Molla>("m1");
    EXPECT_TRUE(spring.active());
    EXPECT_FALSE(catches());
    EXPECT_FALSE(spring.active());
    EXPECT_EQ(shownPictures(*spring.graphics().view()), "mollaArch mollaArch ");
}

TEST_F(MollaTest, ASwitchLightsOneAndTurnsAnother) {
    openWeightless(piece("switch", "switch1", {260, 200}, {{"targetSwitch", "m1,m2"}}) +
                   piece("spring", "m1", {400, 200}, {{"driveAngle", "true"}, {"stepAngle", "90"}}) +
                   piece("spring", "m2", {400, 80}, {{"activeOnStart", "false"}}));
    const auto pictures = [] { return shownPictures(*named<Molla>("m2").graphics().view()); };
    play("launch 0 3");
    ASSERT_TRUE(framesUntilSound("mollaRotate"));
    game().runFrames(50);
    EXPECT_EQ(pictures(), "mollaFulmini mollaArch mollaArch mollaArch mollaArch ");
    game().runFrames();
    EXPECT_EQ(pictures(), "mollaFulmini mollaArch mollaArch ");
    game().runFrames(5);
    // The bulb flew in level with m1 and is now 120 units straight above it, so m1 had turned
    // before it shot and m2 was lit in time to hold him.
    EXPECT_TRUE(isNear(placeOf("bulb"), {400, 80}));
}

} // namespace
} // namespace tindravel
