// The release opens an exit portal where the cursor stands, and a gate beside the bulb. The gate follows the
// aim of the next launch, which leads through it and out of the portal. Places are world pixels.
#pragma once

#include "game/powerUp/APUItem.h"

namespace tindravel {

class MySensor;
class MyTeleporter;
class PortalGunView;

class PortalGun : public APUItem {
public:
    /// The portal opens this many drag lengths from the bulb.
    static constexpr double MULTPLIER_FACTOR = 3.5;

    explicit PortalGun(const SavedPowerUp& saved);
    ~PortalGun() override;

    bool teleportPosizionato = false; ///< The portal is placed.

    /// There is room for the portal at the cursor.
    bool okCollisionQuery() const { return _okCollisionQuery; }
    /// No platform stands between the bulb and the cursor.
    bool okCollsionRaycast() const { return _okCollsionRaycast; }
    /// Opens the portal and the gate. The level's teleporters are off until the bulb has gone through.
    void showPortal();
    /// Puts the gate across a launch in that direction, in radians.
    void moveGateIn(double angle);

    void enableViewGraphics() override;
    void disableViewGraphics() override;

private:
    void rotateTouchOnHero() override;
    void disableEffect() override;
    void onRetire() override;

    Vec2 withinReach(Vec2 point) const;
    bool hasRoomAt(Vec2 point) const;
    void openGate();
    void enterPortal();
    void switchTeleporters(bool on);

    PortalGunView& _view;
    Vec2 _exitPoint;
    Watch<MySensor> _gateIn;
    Owned<MyTeleporter> _myTeleport; ///< Made for the jump.
    bool _okCollisionQuery = false;
    bool _okCollsionRaycast = false;
};

} // namespace tindravel
