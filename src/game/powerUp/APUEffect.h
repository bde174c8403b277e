// A power-up that changes the world for a while. The bar's icon pulses as long as it runs.
#pragma once

#include "game/powerUp/APowerUp.h"

namespace tindravel {

class APUEffect : public APowerUp {
public:
    void update(double timeDelta) override;
    /// Ends it now, whether or not it has begun.
    void killEffect();

protected:
    using APowerUp::APowerUp;

    void disableEffect() override;

private:
    void handlePUIconToggling();

    double _iconAlphaStep = 0.025; ///< Each frame. Its sign flips at both ends of the pulse.
};

} // namespace tindravel
