// The timed hold of the bulb in a catapult point or a teleport.
#pragma once

#include "runtime/EventSource.h"

namespace tindravel {

class BulletTime : public EventSource {
public:
    void update() {}
    void deleteBulletTime() {}
    bool bulletTimeOn() const { return false; }
    double getTimeStep() const { return 1.0 / 30; }
};

} // namespace tindravel
