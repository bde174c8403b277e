/*
 * Turns simulated time into a share of the current trip and steers the kinematic body to the point
 * that this share gives.
 */
#include "framework/MovingPlatformObject.h"

#include "framework/PhysicsWorld.h"

#include <cmath>

namespace tindravel {

void MovingPlatformObject::readParameters(const Params& params) {
    PlatformObject::readParameters(params);
    params.read("startX", pathStartX, PLACE_RANGE);
    params.read("startY", pathStartY, PLACE_RANGE);
    params.read("endX", pathEndX, PLACE_RANGE);
    params.read("endY", pathEndY, PLACE_RANGE);
    params.read("speed", speed);
    params.read("travelEnabled", travelEnabled);
}

void MovingPlatformObject::prepareBody() {
    PlatformObject::prepareBody();
    bodyDefinition.type = BodyType::Kinematic;
    // Read before the body exists, so this is the scene object's own place.
    _from = position();
    _to = {pathEndX.value_or(_from.x), pathEndY.value_or(_from.y)};
    _next = {pathStartX.value_or(_from.x), pathStartY.value_or(_from.y)};
}

void MovingPlatformObject::update(double) {
    if (!travelEnabled) {
        // A kinematic body keeps its last velocity, so a pause has to zero it.
        body().setLinearVelocity({});
        return;
    }
    _progress += std::abs(speed) / 100 * ownerWorld().worldTimeStep;
    if (_progress >= 1) {
        // The overshoot carries over: 1.005 becomes 0.005 of the next trip.
        _progress = std::fmod(_progress, 1);
        _from = _to;
        std::swap(_to, _next);
    }
    headFor(_from + (_to - _from) * _progress);
}

} // namespace tindravel
