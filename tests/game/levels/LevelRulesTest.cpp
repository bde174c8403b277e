// The levels with physics of their own: water, finer steps, and springs that retune coils.
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/gravity/GravitalFocus.h"
#include "support/MechanismTest.h"

namespace tindravel {
namespace {

using LevelRulesTest = MechanismTest;
using LevelRulesAtEachScale = MechanismAtEachScale;

// The coils stand where they do not reach the bulb.
constexpr double FAR_Y = -300;

TEST_P(LevelRulesAtEachScale, WaterTakesItsGravityFromTheLayoutAndDragsOnTheFlight) {
    std::string layout = surroundings();
    const std::string plain = piece("gravity", "gravityComp", {});
    // The gravity piece of the common surroundings is replaced and not added to, so the layout
    // keeps a single one. The text searched for must match what surroundings() writes, or
    // replace() throws.
    layout.replace(layout.find(plain), plain.size(),
                   piece("gravity", "gravityComp", {}, {{"attraction", "3"}, {"direction", "left"}}));
    writeLayout(layout + piece("bulb", "bulb", START) + piece("exit", "endLevelSensor", {-500, -500}),
                WATER_LEVEL);
    play("open 59\n launch 90 3");

    Vec2 expected = velocityOf("bulb");
    // The pull is added before the drag is applied, and the order matters: a bulb at rest has
    // -0.975 after one frame, not -1. Left alone, the sideways speed would level off at -39, where
    // (-39 - 1) × 0.975 is -39 again.
    for (int frame = 0; frame < 30; ++frame)
        expected = (expected + Vec2{-1, 0}) * 0.975;
    game().runFrames(30);
    EXPECT_TRUE(isNear(velocityOf("bulb"), expected));

    runningLevel().slowingCollectablePU();
    game().runFrames(30);
    // The expected value is not carried forward: 30 frames after the slowing, the velocity must
    // still lie within 0.2 of what it was before.
    EXPECT_TRUE(isNear(velocityOf("bulb"), expected, 0.2));
}

TEST_F(LevelRulesTest, TheBubbleTrailRunsOnlyInFlight) {
    openWeightless(piece("catapult", "cata1", {300, 200}), WATER_LEVEL);
    const ParticleFountain& trail =
        static_cast<MyParticle*>(named<SceneObject>("particle").view())->flowParticle();
    // The second flight shows that the trail stops at the catch and starts again with the next
    // launch.
    for (int flight = 0; flight < 2; ++flight) {
        play("until ready true");
        EXPECT_FALSE(trail.isEmitting());
        play("launch 0 3\n wait 5");
        EXPECT_TRUE(trail.isEmitting());
    }
}

TEST_F(LevelRulesTest, AFinerStepHoldsFromTheFirstLaunchToTheEndOfItsLevel) {
    // Steps per second for each level. The rows with 30 show levels whose step stays as it was.
    const std::pair<int, double> rows[] = {{72, 40}, {77, 35}, {78, 30}, {84, 40}, {DRY_LEVEL, 30}};
    for (const auto& [number, stepsPerSecond] : rows) {
        SCOPED_TRACE(number);
        const PhysicsWorld& world =
            openWeightless(piece("catapult", "cata1", {300, 200}), number).getPhysicsWorld();
        // Before the first launch even the levels with a finer step run at 1/30.
        EXPECT_EQ(world.worldTimeStep, 1.0 / 30);
        play("launch 0 3\n wait 2");
        EXPECT_EQ(world.worldTimeStep, 1 / stepsPerSecond);
        play("until ready true");
        // Being caught ends the flight but does not bring the old step back.
        EXPECT_EQ(world.worldTimeStep, 1 / stepsPerSecond);
    }
}

TEST_P(LevelRulesAtEachScale, Level81RetunesAtItsSpringInTimeForTheShot) {
    const struct {
        double bobina5, bobina2, shot;
    } rows[] = {{49.5, 44, 8}, {150, 150, 32}, {156, 129, 60}}; // 60 is the world's limit.
    // The scale factors 1 to 3 serve as row numbers, so a further scale needs a further row.
    const auto& row = rows[GetParam() - 1];
    openWeightless(turned(piece("spring", "molla2", {300, 200}), -90) +
                       piece("switch", "switch1", {250, 200}) + piece("coil", "bobina5", {100, FAR_Y}) +
                       piece("coil", "bobina2", {500, FAR_Y}),
                   81);
    play("launch 0 3");
    ASSERT_TRUE(framesUntilSound("soundSwitch"));
    // The bulb meets the switch before the spring, and the coil must still have its old value
    // then. It changes only once the spring has sounded.
    EXPECT_EQ(named<GravitalFocus>("bobina5").attraction, 3);
    ASSERT_TRUE(framesUntilSound("mollaOut"));
    EXPECT_EQ(named<GravitalFocus>("bobina5").attraction, row.bobina5);
    EXPECT_EQ(named<GravitalFocus>("bobina2").attraction, row.bobina2);
    // The spring throws the bulb straight up, hence no sideways speed and a negative y.
    EXPECT_TRUE(isNear(runningLevel().getHero().body().linearVelocity(), {0, -row.shot}));
}

TEST_P(LevelRulesAtEachScale, Level93RetunesAtEveryTouchOfItsSpringByTheSwitch) {
    // Only the third row has two different values, so scale 3 alone tells the first retuning from
    // the second.
    const struct { double whole, broken; } rows[] = {{87, 87}, {3, 3}, {18, 66}};
    const auto& row = rows[GetParam() - 1];
    openWeightless(piece("spring", "m4", {260, 200}, {{"activeOnStart", "false"}}) +
                       piece("switch", "switch2", {340, 200}, {{"activeOnlyTime", "true"}}) +
                       piece("coil", "bobina3", {100, FAR_Y}),
                   93);
    play("launch 0 3");
    ASSERT_TRUE(framesUntilSound("soundSwitch"));
    EXPECT_EQ(named<GravitalFocus>("bobina3").attraction, row.whole);
    // The bulb is sent through a second time, now that the switch has been touched, and ten frames
    // are enough for it to reach the spring.
    sendBulb(START, {180, 0});
    game().runFrames(10);
    EXPECT_EQ(named<GravitalFocus>("bobina3").attraction, row.broken);
}
INSTANTIATE_TEST_SUITE_P(, LevelRulesAtEachScale, testing::Values(1, 2, 3));

} // namespace
} // namespace tindravel
