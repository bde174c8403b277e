/*
 * Collects the coils once, on construction, and at each `applyForces` adds up their pulls on the
 * registered bodies.
 */
#include "game/gravity/RadialGravity.h"

#include "game/gravity/GravitalFocus.h"
#include "game/levels/ALevel.h"

#include <algorithm>

namespace tindravel {

RadialGravity::RadialGravity() : _gravitalFoci(runningLevel().objectsByType<GravitalFocus>()) {
    for (GravitalFocus* focus : _gravitalFoci)
        if (focus->showArea)
            focus->showGFocusOrbit();
}

void RadialGravity::applyForces() {
    // A watch on a destroyed object is empty, and must go before the loop dereferences it.
    std::erase_if(_affectedBodies, [](const auto& object) { return !object; });
    _heroInsideRadial = false;
    for (PhysicsObject* object : _affectedBodies) {
        PhysicsBody& body = object->body();
        if (!body.exists())
            continue;
        for (const GravitalFocus* focus : _gravitalFoci) {
            if (const std::optional<Vec2> pull = focus->pullAt(body.centreOfMass())) {
                // Multiplied by the mass, so that light and heavy bodies accelerate alike; where
                // orbits overlap, the pulls add up.
                body.applyForce(*pull * body.mass());
                _heroInsideRadial |= object->name() == "bulb";
            }
        }
    }
}

} // namespace tindravel
