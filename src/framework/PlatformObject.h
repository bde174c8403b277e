// A solid body that does not fall. All contact hooks are on from the start.
#pragma once

#include "framework/PhysicsObject.h"

namespace tindravel {

class PlatformObject : public PhysicsObject {
public:
    PlatformObject();

    /// Stops only what comes from above; everything else passes through, and is still reported.
    bool isOneWay = false;

protected:
    void readParameters(const Params& params) override;
    void prepareBody() override;
    void deliverContact(ContactPhase phase, Contact& contact) override;

    /// For kinematic kinds: the velocity that reaches `target` (pixels) in the world's next step.
    void headFor(Vec2 target);
};

} // namespace tindravel
