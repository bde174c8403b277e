// Applies the pull of the level's coils to the bodies registered with it.
#pragma once

#include "framework/PhysicsObject.h"

namespace tindravel {

class GravitalFocus;

class RadialGravity {
public:
    const std::vector<GravitalFocus*>& gravitalFoci() const { return _gravitalFoci; }
    void addBody(PhysicsObject&) {}
    void applyForces() {}
    bool heroInsideRadial() const { return false; }

private:
    std::vector<GravitalFocus*> _gravitalFoci;
};

} // namespace tindravel
