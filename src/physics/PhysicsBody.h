// A rigid body, in metres, radians and seconds.
//
// Every call is safe at every moment. Before `create`, after `destroy` and when the world has gone first,
// the body keeps its last place and writes move nothing else. Inside a contact hook, where Box2D allows no
// change of type, place or activity, such writes are queued to the end of the step: reads see them at
// once, and the body ends the step exactly as the hook left it.
#pragma once

#include "physics/Definitions.h"

#include <functional>
#include <vector>

class b2Body;

namespace tindravel {

class BodyOwner;
class EngineWorld;

class PhysicsBody {
public:
    explicit PhysicsBody(BodyOwner* owner = nullptr) : _owner(owner) {}
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    /// Puts the body into a world. A body is created once.
    void create(EngineWorld& world, const BodyDefinition& definition);
    /// Takes it out again; its contacts end.
    void destroy();
    bool exists() const { return _exists; }
    BodyOwner* owner() const { return _owner; }

    void createFixture(const FixtureDefinition& definition);
    void destroyFixtures();
    const std::vector<FixtureDefinition>& fixtures() const { return _fixtures; }
    /// These two apply to every fixture.
    void setSensor(bool isSensor);
    void setCollisionMask(CollisionBits mask);

    /// A change of type or activity ends the body's contacts, and their end hooks run.
    BodyType type() const { return _type; }
    void setType(BodyType type);
    /// An inactive body keeps its velocity, but neither moves nor touches anything.
    bool isActive() const { return _active; }
    void setActive(bool active);
    /// Falling asleep stops the body. A velocity, a force, an impulse or a collision wakes it.
    bool isAwake() const;
    void setAwake(bool awake);

    Vec2 position() const;
    double angle() const;
    void setPosition(Vec2 position) { setTransform(position, angle()); }
    void setAngle(double angle) { setTransform(position(), angle); }
    void setTransform(Vec2 position, double angle);
    Vec2 centreOfMass() const;

    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    double angularVelocity() const;
    void setAngularVelocity(double velocity);

    /// 0 unless the body is dynamic.
    double mass() const;
    /// Both act on the centre of mass of a dynamic body; a force lasts for the next step.
    void applyForce(Vec2 force);
    void applyImpulse(Vec2 impulse);

private:
    friend class EngineWorld;

    struct Motion {
        Vec2 position{};
        double angle = 0;
        Vec2 velocity{};
        double angularVelocity = 0;
        bool awake = true;
    };

    bool isLive() const { return _body != nullptr && !_held; }
    Motion motion() const;
    void change(std::function<void()> write);
    void holdIfLocked();
    void release();
    void forgetWorld();

    BodyOwner* _owner;
    EngineWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<FixtureDefinition> _fixtures;
    BodyType _type = BodyType::Static;
    bool _exists = false;
    bool _active = true;
    bool _held = false; ///< Queued writes are waiting, so `_motion` counts and not Box2D's body.
    Motion _motion;
};

} // namespace tindravel
