/*
 * Moves the passenger to the target once teleportPending has stood for waitMs.
 */
#include "framework/TeleporterObject.h"

namespace tindravel {

void TeleporterObject::readParameters(const Params& params) {
    SensorObject::readParameters(params);
    params.read("targetX", targetX);
    params.read("targetY", targetY);
    params.read("waitMs", waitMs);
}

void TeleporterObject::update(double timeDelta) {
    // With waitMs at 50 and ticks of 0.02 s the count goes 20, 40, 60, and the third tick
    // teleports.
    _waitedMs = teleportPending ? _waitedMs + timeDelta * 1000 : 0;
    if (teleportPending && _waitedMs >= waitMs) {
        doTeleport();
        teleportPending = false;
        _waitedMs = 0;
    }
}

void TeleporterObject::doTeleport() {
    if (passenger)
        passenger->setPosition({targetX, targetY});
}

} // namespace tindravel
