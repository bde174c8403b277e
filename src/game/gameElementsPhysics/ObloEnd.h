// The exit porthole.
#pragma once

#include "framework/SensorObject.h"

namespace tindravel {

class ObloEnd : public SensorObject {
public:
    bool obloSpecialPU = false; ///< It carries a power-up capsule.

    /// The bulb has arrived: closes, and then calls the level's `win`.
    void handleContactOblo() {}
};

} // namespace tindravel
