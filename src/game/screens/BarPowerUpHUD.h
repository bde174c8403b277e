// The HUD's power-up bar.
#pragma once

#include "display/DisplaySprite.h"

namespace tindravel {

class BarPowerUpHUD : public DisplaySprite {
public:
    void reset() {}
    void hideFinger() {}
    void disableBarPU_HUD() {}
    void updateAvailableBarPU() {}
    bool enabled() const { return true; }
    bool puConfermated() const { return false; }
};

} // namespace tindravel
