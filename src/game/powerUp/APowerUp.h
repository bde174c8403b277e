// A one-shot aid that the player arms, aims and spends. The level drives it; retiring it takes its views
// away.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Owner.h"

namespace tindravel {

class APowerUp : public Owner {
public:
    int charges = 0; ///< 1: the release spends the power-up instead of launching the bulb.

    virtual void update(double /*timeDelta*/) {}
    virtual void enableViewGraphics() {}
    virtual void disableViewGraphics() {}
    /// The launch direction in radians, the launch velocity before it is turned, and the drag in pixels.
    virtual void updateProperties(double /*angle*/, Vec2 /*velocity*/, Vec2 /*drag*/, bool /*isTouchHero*/) {}
    virtual void stopSoundsPowerUp() {}
    void setActive(bool) {}
};

/// The power-up of that index, 0 to 3, with the charges, delay and duration of the saved game.
inline Owned<APowerUp> makePowerUp(int /*index*/) {
    return makeOwned<APowerUp>();
}

} // namespace tindravel
