/*
 * Measures what wind zones and coils do to the bulb, as the change of its velocity over one frame.
 * floatAt opens a level with the bulb in place and takes the world's own gravity away, so that
 * only the fields act on it. accelerates then steps the game by a frame, so each call also moves
 * the bulb on, and the order of checks matters. Switching is done directly through
 * changeStateBySensor, without a switch in the scene.
 */
#include "framework/PhysicsWorld.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gravity/GravitalFocus.h"
#include "game/gravity/Gravity.h"
#include "game/gravity/LinearGravity.h"
#include "game/gravity/RadialGravity.h"
#include "game/gravity/RadialGravityView.h"
#include "support/LevelPlayTest.h"
#include "support/ShownPictures.h"

namespace tindravel {
namespace {

constexpr int COIL_LEVEL = 72;

class GravityFieldsTest : public LevelPlayTest {
protected:
    /// The bulb floats there, in a world without gravity of its own.
    ALevel& floatAt(Vec2 place, const std::string& pieces) {
        ALevel& level = openWith(place, pieces, {-500, -500}, COIL_LEVEL);
        level.getPhysicsWorld().worldGravity = {};
        // The bulb is not launched here, so it has to be made dynamic and woken by hand before a
        // force can move it.
        level.getHero().body().setType(BodyType::Dynamic);
        level.getHero().body().setAwake(true);
        return level;
    }

    /// The bulb's acceleration in the next frame, in metres per second squared.
    testing::AssertionResult accelerates(Vec2 expected) {
        const PhysicsBody& body = runningLevel().getHero().body();
        const Vec2 before = body.linearVelocity();
        game().runFrames();
        // Dividing by the world's time step gives an acceleration because the frame above advances
        // the world by one such step.
        const Vec2 found = (body.linearVelocity() - before) / runningLevel().getPhysicsWorld().worldTimeStep;
        // The measured value is added to the result, so a failed check prints what was found
        // instead of just false.
        return testing::AssertionResult(distance(found, expected) < 0.002) << found.x << ", " << found.y;
    }
};

TEST(GravityTest, TurnsAttractionAndDirectionIntoAVector) {
    TestRuntime services;
    EXPECT_EQ(make<Gravity>("plain")->vec, (Vec2{0, 9.8}));
    // The y axis points down, so an upward pull of 4 becomes -4, while the default 9.8 is
    // positive.
    EXPECT_EQ(make<Gravity>("lift", {{"attraction", 4}, {"direction", "up"}})->vec, (Vec2{0, -4}));
}

TEST_F(GravityFieldsTest, WindBlowsItsWayFromAFanAtTheUpwindEdge) {
    const struct {
        const char* direction;
        Vec2 acceleration;
        // The fan's offset from the zone's centre lies against the wind. It is multiplied by three
        // before it is compared with the position: wind to the right has its fan at -75, which
        // makes -225.
        Vec2 fan;
    } rows[] = {{"right", {15, 0}, {-75, 0}},
                {"left", {-15, 0}, {75, 0}},
                {"up", {0, -15}, {0, 55}},
                {"down", {0, 15}, {0, -55}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.direction);
        ALevel& level =
            floatAt({300, 200}, piece("wind", "wind", {300, 200}, {{"direction", row.direction}}));
        game().runFrames(2);
        EXPECT_TRUE(accelerates(row.acceleration));
        EXPECT_LT(distance(level.objectByName("ventoView")->position(),
                           level.objectByName("wind")->position() + row.fan * 3),
                  0.01);
        // Without anything to hold it, the bulb has drifted out of the zone by now and must no
        // longer gain speed.
        game().runFrames(35);
        EXPECT_TRUE(accelerates({})) << "blown out of the zone";
    }
}

TEST_F(GravityFieldsTest, ASwitchTurnsTheWindOnAndOffAroundTheBulb) {
    ALevel& level = floatAt({300, 200}, piece("wind", "wind", {300, 200}, {{"active", "false"}}));
    game().runFrames(2);
    for (const bool on : {false, true, false, true}) {
        EXPECT_TRUE(accelerates({on ? 15.0 : 0.0, 0}));
        EXPECT_EQ(shownPictures(level.objectByName("ventoView")->art()),
                  on ? "ventilatoreOn " : "ventilatoreOff ");
        // Toggled after the checks, so the four rounds see off, on, off and on. The bulb is not
        // put back in between, so the change must reach a body that is already inside the zone.
        level.objectByName<LinearGravity>("wind")->changeStateBySensor();
    }
}

TEST_F(GravityFieldsTest, ACoilPullsWithinItsOrbitOnly) {
    options.screen = {1024, 768};
    const std::string coil = piece("coil", "coil", {300, 200}, {{"width", "200"}, {"attraction", "0.25"}});
    // A width of 200 gives an orbit with a radius of 100 around x 300. The bulb at 200.1 is 99.9
    // away and is pulled, while at 199.9 it is 100.1 away and is not. The first place is 45 right
    // and 60 below, so its pull has the same 3 to 4 ratio, pointing back to the coil.
    const std::pair<Vec2, Vec2> rows[] = {
        {{345, 260}, {-0.2857, -0.3810}},
        {{200.1, 200}, {0.5005, 0}},
        {{199.9, 200}, {}},
    };
    for (const auto& [place, acceleration] : rows) {
        floatAt(place, coil);
        EXPECT_TRUE(accelerates(acceleration));
    }
}

TEST_F(GravityFieldsTest, TheBulbIsInsideWhileAnyCoilThatIsOnHoldsHim) {
    // The far coil stays on throughout but is 400 away from the bulb. Once the near one is off, a
    // coil that is merely on must not count as holding him.
    ALevel& level = floatAt({200, 200}, piece("coil", "near", {260, 200}) + piece("coil", "far", {600, 200}));
    GravitalFocus& coil = *level.objectByName<GravitalFocus>("near");
    EXPECT_TRUE(accelerates({13.5, 0}));
    EXPECT_TRUE(level.radialG().heroInsideRadial());
    EXPECT_EQ(shownPictures(coil.art()) + shownPictures(coil.graphics().art()), "cerchio bobina ");

    coil.changeStateBySensor();
    EXPECT_TRUE(accelerates({}));
    EXPECT_FALSE(level.radialG().heroInsideRadial());
    EXPECT_EQ(shownPictures(coil.art()) + shownPictures(coil.graphics().art()), "bobinaStop ");
}

TEST_F(GravityFieldsTest, ADestroyedBodyLeavesTheCoilsByItself) {
    ALevel& level = floatAt({200, 200}, piece("coil", "coil", {260, 200}));
    PhysicsObject& stone = level.addObject(make<PhysicsObject>("stone"));
    level.radialG().addBody(stone);
    level.removeObject(stone);
    game().runFrames(3);
    // The stone was added to the coils by hand but only removed from the level, so the count drops
    // to one only if its removal also clears it from their list.
    EXPECT_EQ(level.radialG().affectedBodies().size(), 1U);
}

TEST_F(GravityFieldsTest, ACoilDrawsTheBulbOutOfACatapultPoint) {
    ALevel& level =
        openWith({300, 300}, piece("catapult", "point", {300, 200}) + piece("coil", "coil", {370, 200}),
                 {-500, -500}, COIL_LEVEL);
    launchBulb(game(), -90, 3);
    ASSERT_TRUE(game().runUntil([&] { return level.bulbInsideCatapult(); }));
    // No second launch is given. The coil, 70 to the right of the point, has to bring the bulb
    // back into flight on its own within 200 frames.
    ASSERT_TRUE(game().runUntil([&] { return !level.bulbInsideCatapult(); }, 200));
    EXPECT_EQ(level.statoGioco(), STATO_VOLO);
}

} // namespace
} // namespace tindravel
