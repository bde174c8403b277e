/*
 * Runs a loose disc with an acceleration field of its own in the engine's world. The field holds
 * this body alone, and update() sets its strength from the current gravity.
 */
#include "game/gameElementsPhysics/Gear.h"

#include "framework/PhysicsWorld.h"
#include "game/gameElementsPhysics/Placement.h"

namespace tindravel {

namespace {

constexpr double DENSITY = 1.3;

} // namespace

void Gear::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("raggio", raggio);
    params.read("friction", friction, FRICTION_RANGE);
    params.read("restitution", restitution, RESTITUTION_RANGE);
}

void Gear::initialize() {
    PhysicsObject::initialize();
    radius = raggio;
    updateEnabled = true;
}

void Gear::prepareBody() {
    scaleToPlayField(*this);
    PhysicsObject::prepareBody();
}

void Gear::prepareFixture() {
    PhysicsObject::prepareFixture();
    fixtureDefinition.density = DENSITY;
    fixtureDefinition.friction = friction;
    fixtureDefinition.restitution = restitution;
}

void Gear::onAdded() {
    _gravityRef = ownerWorld().worldGravity.y;
    _counterGravity.addBody(body());
    ownerWorld().engineWorld.addField(_counterGravity);
}

void Gear::update(double) {
    const double gravity = ownerWorld().worldGravity.y;
    // With a reference of 10 and gravity at -10, the field gives 20, and the two add up to 10
    // downwards. Under normal gravity it adds nothing.
    _counterGravity.acceleration.y = gravity < 0 ? _gravityRef - gravity : 0;
}

} // namespace tindravel
