// A sensor that moves a passenger to a target point, in play-field pixels.
#pragma once

#include "framework/SensorObject.h"

namespace tindravel {

class TeleporterObject : public SensorObject {
public:
    TeleporterObject() { updateEnabled = true; }

    Watch<PhysicsObject> passenger;
    double targetX = 0;
    double targetY = 0;
    double waitMs = 0;
    bool teleportPending = false; ///< Set it, and the first update after `waitMs` runs `doTeleport`.

    void update(double timeDelta) override;
    virtual void doTeleport();

protected:
    void readParameters(const Params& params) override;

private:
    double _waitedMs = 0;
};

} // namespace tindravel
