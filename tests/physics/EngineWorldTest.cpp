/*
 * Tests bodies, contacts, fields and queries of EngineWorld, mostly with a ball that flies into a
 * sensor. A Thing counts its contacts and then runs a hook for the phase, from which a test writes
 * to bodies in the middle of a step. Such writes must read back at once, take effect in order and
 * leave the world usable.
 */
#include "physics/EngineWorld.h"

#include "physics/AccelerationField.h"
#include "physics/Contact.h"
#include "physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace tindravel {
namespace {

// Thirty steps make one second, so a speed of 6 carries a body 6 units in run(30).
constexpr double STEP = 1.0 / 30;

struct Thing final : BodyOwner {
    Thing(EngineWorld& world, BodyType type, Vec2 position,
          FixtureDefinition fixture = {Shape::circle(0.5)}) {
        body.create(world, {.type = type, .position = position});
        body.createFixture(fixture);
    }

    void deliverContact(ContactPhase phase, Contact&) override {
        ++count[phase];
        if (hooks.contains(phase))
            hooks[phase]();
    }

    std::map<ContactPhase, int> count;
    std::map<ContactPhase, std::function<void()>> hooks;
    // Declared last and so destroyed first, while the maps that deliverContact() uses still exist.
    PhysicsBody body{this};
};

/// A ball on its way into a sensor.
struct Crossing : testing::Test {
    Crossing() { ball.body.setLinearVelocity({6, 0}); }

    void run(int steps) {
        while (steps-- > 0)
            world.step(STEP);
    }

    EngineWorld world;
    Thing ball{world, BodyType::Dynamic, {0, 0}};
    // The box is 1 wide, so its near face is at x = 2.5. The ball, of radius 0.5 and moving 0.2 a
    // step, reaches it at x = 2 after about 10 steps and leaves it at x = 4 after about 20.
    Thing gate{world, BodyType::Static, {3, 0}, {.shape = Shape::box(1, 4), .isSensor = true}};
};

TEST_F(Crossing, AHookChangesTypePlaceAndActivityAndReadsThemBackAtOnce) {
    gate.hooks[ContactPhase::Begin] = [this] {
        ball.body.setType(BodyType::Kinematic);
        ball.body.setTransform({10, -5}, 1);
        ball.body.setActive(false);
        EXPECT_EQ(ball.body.type(), BodyType::Kinematic);
        EXPECT_EQ(ball.body.position().x, 10);
        EXPECT_FALSE(ball.body.isActive());
    };
    run(30);
    EXPECT_EQ(ball.body.position().x, 10);
    EXPECT_EQ(ball.body.position().y, -5);
    EXPECT_EQ(ball.body.angle(), 1);
    EXPECT_EQ(gate.count[ContactPhase::Begin], 1);
    // Deactivating the ball ends the contact, so the gate hears an End although the ball never
    // flew out of it.
    EXPECT_EQ(gate.count[ContactPhase::End], 1);

    // Active again, it goes on with the velocity it kept and, being kinematic, ignores gravity.
    world.gravity = {0, 10};
    ball.body.setActive(true);
    run(30);
    EXPECT_NEAR(ball.body.position().x, 16, 1e-3);
    EXPECT_EQ(ball.body.position().y, -5);
}

TEST_F(Crossing, ABodyStoppedByAHookStaysExactlyWhereTheHookSawIt) {
    world.gravity = {0, 10};
    Vec2 seen{};
    gate.hooks[ContactPhase::Begin] = [&] {
        seen = ball.body.position();
        ball.body.setLinearVelocity({});
        ball.body.setType(BodyType::Kinematic);
    };
    run(60);
    // The hook has really run: without it, seen would still be zero.
    EXPECT_GT(seen.x, 1);
    // Compared exactly, because any motion left over from the step, or gravity acting once more,
    // would shift the ball by a little.
    EXPECT_EQ(ball.body.position().x, seen.x);
    EXPECT_EQ(ball.body.position().y, seen.y);
}

TEST_F(Crossing, QueuedWritesKeepTheirOrder) {
    gate.hooks[ContactPhase::Begin] = [this] {
        ball.body.setType(BodyType::Static);
        ball.body.setLinearVelocity({50, 50}); // Lost on a static body.
        ball.body.setType(BodyType::Dynamic);
        // Turning static has taken the ball's speed, so the impulse alone counts: -3 * mass / mass
        // = -3. The mass must already be that of a dynamic body here; a mass of 0 would make the
        // impulse nothing.
        ball.body.applyImpulse(Vec2{-3, 0} * ball.body.mass());
    };
    run(30);
    EXPECT_NEAR(ball.body.linearVelocity().x, -3, 1e-5);
    EXPECT_EQ(ball.body.linearVelocity().y, 0);
}

TEST_F(Crossing, AnEndHookSetOffByAWriteMayWriteToo) {
    // After 13 steps the ball is at x = 2.6, well inside the gate.
    run(13);
    ASSERT_EQ(gate.count[ContactPhase::Begin], 1);
    gate.hooks[ContactPhase::End] = [this] {
        ball.body.setActive(false);
        gate.body.destroy();
    };
    // This write comes from outside a step. Two bodies of which neither is dynamic have no
    // contact, so it ends theirs and runs the End hook before it returns. The inactive ball stays
    // in bodies(), the destroyed gate does not.
    ball.body.setType(BodyType::Kinematic);
    EXPECT_FALSE(ball.body.isActive());
    EXPECT_EQ(world.bodies(), std::vector{&ball.body});
}

TEST_F(Crossing, AHookMayDestroyAndCreateBodies) {
    std::optional<Thing> spawned;
    gate.hooks[ContactPhase::Begin] = [&] {
        gate.body.destroy();
        // Destroying a body again, or writing to it afterwards, must do no harm.
        gate.body.destroy();
        gate.body.setActive(false);
        spawned.emplace(world, BodyType::Dynamic, Vec2{0, 9});
        spawned->body.setLinearVelocity({0, 3});
    };
    run(30);
    EXPECT_FALSE(gate.body.exists());
    EXPECT_EQ(gate.body.position().x, 3);
    // A destroyed body hears no End of its own contact, but its partner does. Its last position
    // can still be read.
    EXPECT_EQ(gate.count[ContactPhase::End], 0);
    EXPECT_EQ(ball.count[ContactPhase::End], 1);
    ASSERT_TRUE(spawned);
    EXPECT_GT(spawned->body.position().y, 10);
}

TEST_F(Crossing, AMaskLetsABodyPassUnnoticed) {
    Thing item(world, BodyType::Static, {1.5, 0},
               {.shape = Shape::circle(0.2), .category = CollisionCategories::Items});
    ball.body.setCollisionMask(CollisionCategories::allBut(CollisionCategories::Items));
    run(30);
    EXPECT_EQ(item.count[ContactPhase::Begin], 0);
    EXPECT_EQ(gate.count[ContactPhase::Begin], 1);
}

TEST_F(Crossing, FieldsAddToLiveGravityForTheirAwakeBodiesOnly) {
    Thing outsider(world, BodyType::Dynamic, {0, 20});
    Thing sleeper(world, BodyType::Dynamic, {0, 40});
    sleeper.body.setAwake(false);
    world.gravity = {0, 2};
    // Gravity is changed in place and must be read anew by the step: 2 * -3 = -6.
    world.gravity.y *= -3;
    {
        AccelerationField wind;
        wind.acceleration = {0, 10};
        // Adding the field or the body twice must count once: the ball gets -6 + 10 = 4 in a
        // second, not 14. Once the field is gone, another second of gravity alone brings 4 to -2.
        for (int twice = 0; twice < 2; ++twice) {
            world.addField(wind);
            wind.addBody(ball.body);
        }
        wind.addBody(sleeper.body);
        run(30);
    }
    EXPECT_NEAR(ball.body.linearVelocity().y, 4, 1e-3);
    EXPECT_NEAR(outsider.body.linearVelocity().y, -6, 1e-3);
    EXPECT_EQ(sleeper.body.position().y, 40);
    run(30);
    EXPECT_NEAR(ball.body.linearVelocity().y, -2, 1e-3);
}

TEST_F(Crossing, QueriesTestTheShapeAndNotItsBox) {
    const auto bodyAt = [this](Vec2 point) {
        const PhysicsBody* found = nullptr;
        // The assignment yields a pointer that is not null, so the callback returns false and the
        // query ends at the first body.
        world.queryPoint(point, [&](PhysicsBody& body) { return (found = &body) == nullptr; });
        return found;
    };
    EXPECT_EQ(bodyAt({0.3, 0.3}), &ball.body);
    // This point lies in the ball's bounding box, but 0.64 from its centre, beyond the radius of
    // 0.5.
    EXPECT_EQ(bodyAt({0.45, 0.45}), nullptr);

    std::pair<const PhysicsBody*, double> nearest;
    const auto keepNearest = [&](PhysicsBody& body, double fraction) {
        nearest = {&body, fraction};
        // Returning the fraction cuts the ray there, so later calls can only report something
        // nearer and the last one is the nearest.
        return fraction;
    };
    world.rayCast({10, 0}, {-10, 0}, keepNearest);
    // A ray of no length must report nothing, even from inside the ball, or it would replace the
    // gate found at x = 3.5, a fraction of 6.5 / 20.
    world.rayCast({0, 0}, {0, 0}, keepNearest);
    EXPECT_EQ(nearest.first, &gate.body);
    EXPECT_NEAR(nearest.second, 6.5 / 20, 1e-5);
}

TEST(EngineWorld, BodiesAndFieldsMayOutliveIt) {
    std::optional<EngineWorld> world(std::in_place);
    Thing thing(*world, BodyType::Dynamic, {1, 2});
    AccelerationField field;
    world->addField(field);
    // The body and the field are still alive here. Later writes must not reach for the world that
    // is gone, and the position stays readable.
    world.reset();
    thing.body.setType(BodyType::Static);
    thing.body.destroy();
    EXPECT_FALSE(thing.body.exists());
    EXPECT_EQ(thing.body.position().y, 2);
}

} // namespace
} // namespace tindravel
