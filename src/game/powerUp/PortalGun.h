// Places a portal through which the next launch leads.
#pragma once

#include "game/powerUp/APowerUp.h"

namespace tindravel {

class PortalGun : public APowerUp {
public:
    bool teleportPosizionato = false; ///< The portal is placed.

    bool okCollisionQuery() const { return false; }
    bool okCollsionRaycast() const { return false; }
    void showPortal() {}
    void moveGateIn(double /*angle*/) {}
};

} // namespace tindravel
