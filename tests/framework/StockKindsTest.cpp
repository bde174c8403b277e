/*
 * Runs the ready-made kinds of objects, platforms, a teleporter and a missile, for a set number of
 * frames and checks where things end up. Most expected values follow from the distance covered per
 * frame, so a change to the step length or to the pixels per metre would shift them.
 */
#include "TestState.h"

#include "framework/MissileObject.h"
#include "framework/MovingPlatformObject.h"
#include "framework/RevolvingPlatformObject.h"
#include "framework/TeleporterObject.h"

namespace tindravel {
namespace {

using StockKinds = TestState;

TEST_F(StockKinds, AMovingPlatformsTripLastsEquallyLongAtEveryScale) {
    for (const int scale : {1, 2, 3}) {
        auto& lift =
            add<MovingPlatformObject>("lift", {{"x", 100 * scale}, {"endX", 220 * scale}, {"speed", 50}});
        const auto placeAfter = [&](int frames) {
            play(frames);
            // Divided by the scale, so the same numbers must come out for all three lengths of
            // trip.
            return lift.x() / scale;
        };
        EXPECT_NEAR(placeAfter(60), 220, 0.01);
        EXPECT_NEAR(placeAfter(15), 190, 0.01);
        lift.travelEnabled = false;
        EXPECT_NEAR(placeAfter(50), 190, 0.01);
        lift.travelEnabled = true;
        EXPECT_NEAR(placeAfter(45), 100, 0.01);
        // A trip out and back takes 120 frames, so 1230 are ten of them and 30 frames, which is
        // halfway out: 100 + 60.
        EXPECT_NEAR(placeAfter(1230), 160, 0.01);
    }
}

TEST_F(StockKinds, ARevolvingPlatformStandsStillWithoutUpdates) {
    auto& wheel = add<RevolvingPlatformObject>(
        "wheel", {{"x", 100}, {"y", 100}, {"pathOffsetX", 50}, {"speed", PI / 2}});
    play(30);
    wheel.updateEnabled = false;
    play(30);
    // The first 30 frames bring it to 50 below its centre at (100, 100); the next 30 would have
    // carried it on.
    EXPECT_LT(distance(wheel.position(), {100, 150}), 0.01);
}

TEST_F(StockKinds, AOneWayPlatformStopsOnlyWhatComesFromAboveAndReportsBoth) {
    struct Counting : PlatformObject {
        int begun = 0;
        void onContactBegin(Contact&) override { ++begun; }
    };
    auto& shelf = add<Counting>("shelf", {{"width", 400}, {"height", 10}, {"isOneWay", true}});
    auto& falling = add<PhysicsObject>("falling", {{"x", -100}, {"y", -50}, {"radius", 10}});
    auto& rising = add<PhysicsObject>("rising", {{"x", 100}, {"y", 50}, {"radius", 10}});
    falling.body().setLinearVelocity({0, 5});
    rising.body().setLinearVelocity({0, -5});
    play(30);
    // The shelf's top is at -5 and the ball's radius is 10, so it comes to rest near -15.
    EXPECT_LT(falling.y(), -14);
    // Nothing slows this one: at 5 metres a second it covers 5 pixels a frame, so 30 frames take
    // it from 50 to -100.
    EXPECT_NEAR(rising.y(), -100, 1);
    EXPECT_EQ(shelf.begun, 2);
}

TEST_F(StockKinds, ATeleporterWaitsThenMovesItsPassengerOnce) {
    auto& ball = add<PhysicsObject>("ball", {{"x", 300}});
    auto& gate = add<TeleporterObject>("gate", {{"targetX", 600}, {"targetY", 90}, {"waitMs", 90}});
    // These frames must not count as waiting, which starts once a teleport is pending.
    play(20);
    gate.passenger = &ball;
    gate.teleportPending = true;
    // Five frames are about 83 ms, short of the 90; the sixth makes 100.
    play(5);
    EXPECT_EQ(ball.x(), 300);
    play(1);
    EXPECT_EQ(ball.position(), (Vec2{600, 90}));
    EXPECT_FALSE(gate.teleportPending);
}

TEST_F(StockKinds, AMissileOutlivesItsFusePassesSensorsAndDetonatesOnceOnWhatIsSolid) {
    add<SensorObject>("sensor", {{"y", 100}});
    auto& wall = add<PlatformObject>("wall", {{"y", 300}});
    auto& missile = add<MissileObject>(
        "missile", {{"radius", 5}, {"launchSpeed", 10}, {"launchAngle", 90}, {"fuseMs", 100}});
    std::vector<PhysicsObject*> struck;
    missile.onDetonate.add(wall, [&](MissileObject&, PhysicsObject* other) { struck.push_back(other); });
    // The fuse of 100 ms is over after about 6 frames, yet the missile flies on, past the sensor
    // at 100 and down to the wall.
    play(35);
    // It has already detonated on the wall, so this call must not add a second entry.
    missile.detonate();
    EXPECT_EQ(struck, std::vector<PhysicsObject*>{&wall});
    play(40);
    EXPECT_EQ(state.objectByName("missile"), nullptr);
}

} // namespace
} // namespace tindravel
