// Applies the pull of the level's coils to the bodies registered with it.
#pragma once

#include "framework/PhysicsObject.h"

namespace tindravel {

class GravitalFocus;

class RadialGravity {
public:
    /// Gathers the coils of the running level, and draws the orbits of those that ask for it.
    RadialGravity();

    const std::vector<GravitalFocus*>& gravitalFoci() const { return _gravitalFoci; }
    const std::vector<Watch<PhysicsObject>>& affectedBodies() const { return _affectedBodies; }

    /// An object that is destroyed leaves by itself.
    void addBody(PhysicsObject& object) { _affectedBodies.emplace_back(&object); }

    /// Once a frame, before the world's step.
    void applyForces();
    /// As of the last `applyForces`, the bulb is within the orbit of a coil that is on.
    bool heroInsideRadial() const { return _heroInsideRadial; }

private:
    std::vector<GravitalFocus*> _gravitalFoci;
    std::vector<Watch<PhysicsObject>> _affectedBodies;
    bool _heroInsideRadial = false;
};

} // namespace tindravel
