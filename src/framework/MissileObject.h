// A dynamic body that keeps one velocity until it meets something solid and detonates. It has no fuse of
// its own: `fuseMs` is for the subclasses that count one.
#pragma once

#include "framework/PhysicsObject.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class MissileObject : public PhysicsObject {
public:
    /// From `detonate` to `onMissileKill`: the time in which the explosion is seen.
    static constexpr double EXPLOSION_MS = 600;

    MissileObject();

    double launchSpeed = 2; ///< Metres per second.
    double launchAngle = 0; ///< Degrees, clockwise from the right.
    double fuseMs = 10000;
    Vec2 launchVelocity{}; ///< Made from the speed and the angle; given to the body in every update.
    bool hasExploded = false;
    Watch<PhysicsObject> lastContactObject;
    /// Carries the missile and `lastContactObject`, which may be null.
    EventSignal<MissileObject&, PhysicsObject*> onDetonate;

    bool isInverted() const { return launchSpeed < 0; }

    void update(double timeDelta) override;
    void onContactBegin(Contact& contact) override;
    /// Acts once.
    virtual void detonate();

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
    virtual void onMissileKill() { killPending = true; }
    /// Mirrors the view while the missile flies backwards.
    void refreshAnimation() { viewMirrored = isInverted() && !hasExploded; }
};

} // namespace tindravel
