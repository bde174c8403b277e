/*
 * Makes a body static and, for one-way platforms, decides before each solve whether the contact
 * may block. `headFor` serves subclasses that move.
 */
#include "framework/PlatformObject.h"

#include "framework/PhysicsWorld.h"

namespace tindravel {

namespace {

constexpr double RESTING_SPEED = 0.05; // Metres per second.

} // namespace

PlatformObject::PlatformObject() {
    contactBeginEnabled = true;
    preSolveEnabled = true;
    postSolveEnabled = true;
}

void PlatformObject::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("isOneWay", isOneWay);
}

void PlatformObject::prepareBody() {
    PhysicsObject::prepareBody();
    bodyDefinition.type = BodyType::Static;
}

void PlatformObject::deliverContact(ContactPhase phase, Contact& contact) {
    if (isOneWay && phase == ContactPhase::PreSolve) {
        const PhysicsBody& other = contact.otherThan(body());
        const Vec2 up = rotateVector({0, -1}, body().angle());
        // Measured along the platform's own up direction, from centre to centre: with a height of
        // 0.5 metres the other must be more than 0.25 above.
        const bool isAbove = dot(other.position() - body().position(), up) > shapeHeight() / 2;
        // Relative to the platform, so riding a lift does not count as rising; the small threshold
        // tolerates jitter at rest.
        const bool isRising = dot(other.linearVelocity() - body().linearVelocity(), up) > RESTING_SPEED;
        if (!isAbove || isRising)
            contact.disable();
    }
    PhysicsObject::deliverContact(phase, contact);
}

void PlatformObject::headFor(Vec2 target) {
    // Distance over one step: 0.1 metres in 1/30 second needs 3 metres per second.
    body().setLinearVelocity((target / PIXELS_PER_METRE - body().position()) / ownerWorld().worldTimeStep);
}

} // namespace tindravel
