/*
 * Keeps a body's motion in two places, Box2D's body and `_motion`, and uses whichever isLive()
 * says counts. Changes of fixtures, type and activity are recorded in the members at once and
 * reach Box2D as closures, through change() and the world's write(). In a locked world,
 * holdIfLocked() first copies the motion to `_motion` and lists the body as held; from then on
 * `_motion` counts, until release() copies it back.
 */
#include "physics/PhysicsBody.h"

#include "physics/Box2D.h"
#include "physics/EngineWorld.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tindravel {

namespace {

b2BodyType toBox2D(BodyType type) {
    if (type == BodyType::Dynamic)
        return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

bool isZero(Vec2 vector) {
    return vector.x == 0 && vector.y == 0;
}

} // namespace

PhysicsBody::~PhysicsBody() {
    if (_world)
        _world->remove(*this);
}

void PhysicsBody::create(EngineWorld& world, const BodyDefinition& definition) {
    assert(!_world);
    _world = &world;
    _exists = true;
    _type = definition.type;
    _motion = {.position = definition.position, .angle = definition.angle};
    world._bodies.push_back(this);

    b2BodyDef made;
    made.type = toBox2D(definition.type);
    made.position = toBox2D(definition.position);
    made.angle = toBox2D(definition.angle);
    made.bullet = definition.bullet;
    made.fixedRotation = definition.fixedRotation;
    made.allowSleep = definition.allowSleep;
    made.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Must follow `_exists` and `_motion`, which it reads. A body made inside a hook is held from
    // the start, so a velocity set before Box2D's body exists is kept in `_motion`.
    holdIfLocked();
    change([this, made] { _body = _world->_world->CreateBody(&made); });
}

void PhysicsBody::destroy() {
    if (!_exists)
        return;
    holdIfLocked();
    // Cleared after holdIfLocked(), which ignores a body that does not exist. The removal then
    // goes straight to the world, because change() would now drop it.
    _exists = false;
    _world->write([this] { _world->remove(*this); });
}

void PhysicsBody::createFixture(const FixtureDefinition& definition) {
    _fixtures.push_back(definition);
    change([this, definition] {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2FixtureDef made;
        if (const Shape& shape = definition.shape; shape.isCircle()) {
            circle.m_radius = toBox2D(shape.radius);
            made.shape = &circle;
        } else {
            // For a box, corner 2 must be the one with positive x and y, since it serves as half
            // the width and height: (2, 0.5) makes a box 4 by 1 around the body's origin.
            std::array<b2Vec2, b2_maxPolygonVertices> corners;
            std::ranges::transform(shape.vertices, corners.begin(), [](Vec2 v) { return toBox2D(v); });
            // Box2D's hull welds close corners together, which would ruin a thin box.
            if (shape.isBox)
                polygon.SetAsBox(corners[2].x, corners[2].y);
            else
                polygon.Set(corners.data(), static_cast<int>(shape.vertices.size()));
            made.shape = &polygon;
        }
        made.density = toBox2D(definition.density);
        made.friction = toBox2D(definition.friction);
        made.restitution = toBox2D(definition.restitution);
        made.isSensor = definition.isSensor;
        made.filter.categoryBits = definition.category;
        made.filter.maskBits = definition.mask;
        _body->CreateFixture(&made);
    });
}

void PhysicsBody::destroyFixtures() {
    _fixtures.clear();
    change([this] {
        // DestroyFixture frees the fixture, so the loop takes the head of the list afresh instead
        // of following GetNext().
        while (b2Fixture* fixture = _body->GetFixtureList())
            _body->DestroyFixture(fixture);
    });
}

void PhysicsBody::setSensor(bool isSensor) {
    for (FixtureDefinition& fixture : _fixtures)
        fixture.isSensor = isSensor;
    change([this, isSensor] {
        for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext())
            fixture->SetSensor(isSensor);
    });
}

void PhysicsBody::setCollisionMask(CollisionBits mask) {
    for (FixtureDefinition& fixture : _fixtures)
        fixture.mask = mask;
    change([this, mask] {
        for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            // Setting a changed copy keeps the category and makes Box2D filter the existing
            // contacts again.
            b2Filter filter = fixture->GetFilterData();
            filter.maskBits = mask;
            fixture->SetFilterData(filter);
        }
    });
}

void PhysicsBody::setType(BodyType type) {
    if (type == _type)
        return;
    holdIfLocked();
    _type = type;
    // Box2D's SetType also wakes the body and stops one that turns static. Without the same change
    // here, release() would give a held body its old motion back.
    _motion.awake = true;
    if (type == BodyType::Static) {
        _motion.velocity = {};
        _motion.angularVelocity = 0;
    }
    change([this, type] { _body->SetType(toBox2D(type)); });
}

void PhysicsBody::setActive(bool active) {
    if (active == _active)
        return;
    holdIfLocked();
    _active = active;
    change([this, active] { _body->SetEnabled(active); });
}

bool PhysicsBody::isAwake() const {
    return isLive() ? _body->IsAwake() : _motion.awake;
}

void PhysicsBody::setAwake(bool awake) {
    if (isLive()) {
        _body->SetAwake(awake);
    } else if (awake) {
        _motion.awake = true;
    } else {
        // Box2D stops a body that is put to sleep; the velocities left out here become zero
        // likewise.
        _motion = {.position = _motion.position, .angle = _motion.angle, .awake = false};
    }
}

Vec2 PhysicsBody::position() const {
    return isLive() ? fromBox2D(_body->GetPosition()) : _motion.position;
}

double PhysicsBody::angle() const {
    return isLive() ? _body->GetAngle() : _motion.angle;
}

void PhysicsBody::setTransform(Vec2 position, double angle) {
    holdIfLocked();
    if (isLive()) {
        _body->SetTransform(toBox2D(position), toBox2D(angle));
    } else {
        _motion.position = position;
        _motion.angle = angle;
    }
}

Vec2 PhysicsBody::centreOfMass() const {
    if (!_body)
        return position();
    // The local centre comes from Box2D even while the body is held. A body at (3, 1), turned by
    // pi/2, with its local centre at (1, 0), gives (3, 2).
    return position() + fromBox2D(b2Mul(b2Rot(toBox2D(angle())), _body->GetLocalCenter()));
}

Vec2 PhysicsBody::linearVelocity() const {
    return isLive() ? fromBox2D(_body->GetLinearVelocity()) : _motion.velocity;
}

void PhysicsBody::setLinearVelocity(Vec2 velocity) {
    if (isLive()) {
        _body->SetLinearVelocity(toBox2D(velocity));
    } else if (_type != BodyType::Static) {
        _motion.velocity = velocity;
        _motion.awake = _motion.awake || !isZero(velocity);
    }
}

double PhysicsBody::angularVelocity() const {
    return isLive() ? _body->GetAngularVelocity() : _motion.angularVelocity;
}

void PhysicsBody::setAngularVelocity(double velocity) {
    if (isLive()) {
        _body->SetAngularVelocity(toBox2D(velocity));
    } else if (_type != BodyType::Static) {
        _motion.angularVelocity = velocity;
        _motion.awake = _motion.awake || velocity != 0;
    }
}

double PhysicsBody::mass() const {
    // `_type` already shows a change made in a hook, so a body turned static there has mass 0 at
    // once, though Box2D still has the old type.
    return _body && _type == BodyType::Dynamic ? _body->GetMass() : 0;
}

void PhysicsBody::applyForce(Vec2 force) {
    if (_body)
        _body->ApplyForceToCenter(toBox2D(force), true);
}

void PhysicsBody::applyImpulse(Vec2 impulse) {
    if (mass() > 0)
        setLinearVelocity(linearVelocity() + impulse / mass());
}

PhysicsBody::Motion PhysicsBody::motion() const {
    return {position(), angle(), linearVelocity(), angularVelocity(), isAwake()};
}

void PhysicsBody::change(std::function<void()> write) {
    // Tests `_exists` and not `_body`, which is still null while the creation itself is queued.
    // The closures therefore read `_body` when they run, not when they are made.
    if (_exists)
        _world->write(std::move(write));
}

void PhysicsBody::holdIfLocked() {
    if (_held || !_exists || !_world->_locked)
        return;
    // Must come before `_held` is set, or motion() would read the old `_motion` and not Box2D's
    // body.
    _motion = motion();
    _held = true;
    _world->_held.push_back(this);
}

void PhysicsBody::release() {
    _held = false;
    // Needs the queued writes to have run: `_body` is null before a queued creation, and Box2D
    // ignores a velocity while the body is still static. The awake flag goes last, because setting
    // a velocity can wake the body.
    _body->SetTransform(toBox2D(_motion.position), toBox2D(_motion.angle));
    _body->SetLinearVelocity(toBox2D(_motion.velocity));
    _body->SetAngularVelocity(toBox2D(_motion.angularVelocity));
    _body->SetAwake(_motion.awake);
}

void PhysicsBody::forgetWorld() {
    // Read while `_body` is still set, so that later reads give the last motion.
    _motion = motion();
    _world = nullptr;
    _body = nullptr;
    _exists = false;
    _held = false;
}

} // namespace tindravel
