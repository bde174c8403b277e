#include "framework/PlatformObject.h"

#include "framework/PhysicsWorld.h"

namespace tindravel {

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
        const Vec2 other =
            rotateVector(contact.otherThan(body()).position() - body().position(), -body().angle());
        if (other.y > -shapeHeight() / 2)
            contact.disable();
    }
    PhysicsObject::deliverContact(phase, contact);
}

void PlatformObject::headFor(Vec2 target) {
    body().setLinearVelocity((target / PIXELS_PER_METRE - body().position()) / ownerWorld().worldTimeStep);
}

} // namespace tindravel
