/*
 * Runs a Box2D world on behalf of the game's bodies: a step sets gravity, applies the fields, lets
 * Box2D solve and then carries out the changes requested meanwhile. Contacts reach the owners of
 * both bodies through the listener while Box2D is at work, when it cannot be altered, so changes
 * go through write, which queues them until the world is unlocked. Box2D's bodies point back to
 * ours by their user data; a null there marks one that has been let go, and contacts, rays and
 * queries pass over it.
 */
#include "physics/EngineWorld.h"

#include "physics/AccelerationField.h"
#include "physics/Box2D.h"
#include "physics/Contact.h"
#include "physics/PhysicsBody.h"

namespace tindravel {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 8;

// Null for a body that clear or remove has detached, so callers must check.
PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

} // namespace

class EngineWorld::Listener : public b2ContactListener {
    void BeginContact(b2Contact* contact) override { deliver(ContactPhase::Begin, *contact); }
    void EndContact(b2Contact* contact) override { deliver(ContactPhase::End, *contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        deliver(ContactPhase::PreSolve, *contact);
    }
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override {
        deliver(ContactPhase::PostSolve, *contact);
    }

    static void deliver(ContactPhase phase, b2Contact& touching) {
        PhysicsBody* a = bodyOf(touching.GetFixtureA());
        PhysicsBody* b = bodyOf(touching.GetFixtureB());
        if (!a || !b)
            return;
        Contact contact(touching, *a, *b);
        // Tested anew for each body, so that what the first owner's hook did to the second is
        // taken into account.
        for (PhysicsBody* body : {a, b})
            if (body->exists() && body->owner())
                body->owner()->deliverContact(phase, contact);
    }
};

EngineWorld::EngineWorld()
    : _listener(std::make_unique<Listener>()), _world(std::make_unique<b2World>(b2Vec2(0, 0))) {
    _world->SetContactListener(_listener.get());
}

EngineWorld::~EngineWorld() {
    clear();
}

void EngineWorld::clear() {
    // Box2D's own bodies stay, ownerless, until the world goes: this may be called from inside a hook.
    for (PhysicsBody* body : _bodies) {
        if (body->_body)
            body->_body->GetUserData().pointer = 0;
        body->forgetWorld();
    }
    // Fields are not owned here and may outlive the world; a stale pointer would be followed by
    // their destructors.
    for (AccelerationField* field : _fields)
        field->_world = nullptr;
    _bodies.clear();
    _fields.clear();
    // Changes still waiting are dropped without being carried out.
    _writes.clear();
    _held.clear();
}

void EngineWorld::step(double seconds) {
    _world->SetGravity(toBox2D(gravity));
    applyFields();
    // From here on, writes made by contact hooks wait; runWrites carries them out and unlocks.
    _locked = true;
    _world->Step(toBox2D(seconds), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    runWrites();
}

void EngineWorld::clearForces() {
    _world->ClearForces();
}

void EngineWorld::addField(AccelerationField& field) {
    // Also covers a field that is already in this world: it is taken out and added again, so it
    // never acts twice.
    if (field._world)
        field._world->removeField(field);
    field._world = this;
    _fields.push_back(&field);
}

void EngineWorld::removeField(AccelerationField& field) {
    // A field that belongs to another world is not found here and keeps its pointer.
    if (std::erase(_fields, &field) > 0)
        field._world = nullptr;
}

// Multiplying by the mass makes the acceleration the same for light and heavy bodies: 2 metres per
// second squared on 3 kilograms is a force of 6 newtons. A body in several fields gets the sum.
void EngineWorld::applyFields() {
    for (const AccelerationField* field : _fields)
        for (PhysicsBody* body : _bodies)
            if (body->type() == BodyType::Dynamic && body->isAwake() && field->contains(*body))
                body->applyForce(field->acceleration * body->mass());
}

// Reports fixture by fixture, not sorted by distance, so a body may come up more than once. What
// the callback returns steers Box2D: 0 ends the search, the fraction shortens the ray to this hit,
// 1 goes on unchanged. The length is tested after conversion to float, where two close points can
// become one.
void EngineWorld::rayCast(Vec2 from, Vec2 to,
                          const std::function<double(PhysicsBody&, double)>& report) const {
    struct Ray : b2RayCastCallback {
        const std::function<double(PhysicsBody&, double)>* report = nullptr;
        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
            constexpr float ignore = -1;
            PhysicsBody* body = bodyOf(fixture);
            return body ? toBox2D((*report)(*body, fraction)) : ignore;
        }
    } ray;
    ray.report = &report;
    // Box2D aborts on a ray without a length.
    if ((toBox2D(to) - toBox2D(from)).LengthSquared() > 0)
        _world->RayCast(&ray, toBox2D(from), toBox2D(to));
}

void EngineWorld::queryPoint(Vec2 point, const std::function<bool(PhysicsBody&)>& report) const {
    struct Query : b2QueryCallback {
        const std::function<bool(PhysicsBody&)>* report = nullptr;
        b2Vec2 point;
        bool ReportFixture(b2Fixture* fixture) override {
            PhysicsBody* body = bodyOf(fixture);
            // True means go on. Box2D compares only enlarged bounding boxes, so the exact shape is
            // tested before the body is reported.
            return !body || !fixture->TestPoint(point) || (*report)(*body);
        }
    } query;
    query.report = &report;
    query.point = toBox2D(point);
    _world->QueryAABB(&query, {query.point, query.point});
}

// Outside a step the change is made before this returns; otherwise it waits its turn behind the
// earlier ones.
void EngineWorld::write(std::function<void()> change) {
    _writes.push_back(std::move(change));
    if (!_locked)
        runWrites();
}

void EngineWorld::runWrites() {
    // A write can end contacts, whose hooks may add further writes: the world stays locked until all are in.
    _locked = true;
    for (std::size_t i = 0; i < _writes.size(); ++i) {
        // Moved out and reached by index, because the change may append to the list, which can
        // reallocate it, or empty it through clear.
        const std::function<void()> change = std::move(_writes[i]);
        change();
    }
    _writes.clear();
    for (PhysicsBody* body : _held)
        body->release();
    _held.clear();
    _locked = false;
}

void EngineWorld::remove(PhysicsBody& body) {
    // Fetched before the body forgets its world, as it is needed for the last line. That line must
    // not run during a step, when Box2D refuses to destroy bodies.
    b2Body* doomed = body._body;
    // A body that goes with its owner's memory, without `destroy`, must not be shown to any hook.
    if (body.exists())
        doomed->GetUserData().pointer = 0;
    body.forgetWorld();
    std::erase(_bodies, &body);
    std::erase(_held, &body);
    for (AccelerationField* field : _fields)
        field->removeBody(body);
    // Ends the body's contacts and so calls the listener, which is why the lists and the user data
    // are put in order first.
    _world->DestroyBody(doomed);
}

} // namespace tindravel
