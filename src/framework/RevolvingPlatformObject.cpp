/*
 * Advances an angle by simulated time and steers the body to the matching point of the circle;
 * after the world's step the velocity is cleared again.
 */
#include "framework/RevolvingPlatformObject.h"

#include "framework/PhysicsWorld.h"

namespace tindravel {

void RevolvingPlatformObject::readParameters(const Params& params) {
    PlatformObject::readParameters(params);
    params.read("pathOffsetX", pathOffsetX);
    params.read("pathOffsetY", pathOffsetY);
    params.read("speed", speed);
}

void RevolvingPlatformObject::prepareBody() {
    // The order matters: the centre is saved before the platform moves onto the circle, and the
    // base step then copies that new place into the body definition.
    _centre = position();
    setPosition(placeOnPath());
    PlatformObject::prepareBody();
    bodyDefinition.type = BodyType::Kinematic;
}

void RevolvingPlatformObject::buildBody() {
    PlatformObject::buildBody();
    // Each velocity is for one step, or the platform would fly off when its updates stop.
    ownerWorld().stepped.add(*this, [this] { body().setLinearVelocity({}); });
}

void RevolvingPlatformObject::update(double) {
    _turned += speed * ownerWorld().worldTimeStep;
    headFor(placeOnPath());
}

Vec2 RevolvingPlatformObject::placeOnPath() const {
    return _centre + rotateVector({pathOffsetX, pathOffsetY}, _turned);
}

} // namespace tindravel
