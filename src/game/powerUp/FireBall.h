// The release fires a burning ball in place of the bulb, as he would have flown. It kills the monsters that
// it touches, costs the boss a life, and goes out when the effect ends.
#pragma once

#include "game/powerUp/APUItem.h"

namespace tindravel {

class FireBallView;
class PhysicsObject;

class FireBall : public APUItem {
public:
    explicit FireBall(const SavedPowerUp& saved);

    bool isFired() const { return _isFired; }
    void enableViewGraphics() override;
    void disableViewGraphics() override;

private:
    void rotateTouchOnHero() override;
    void enableEffect() override;
    void disableEffect() override;
    void onRetire() override { putOut(); }
    void putOut();

    double _radius;  ///< Pixels.
    Vec2 _firePoint; ///< World pixels.
    Watch<FireBallView> _view;
    Watch<PhysicsObject> _body;
    bool _isFired = false;
};

} // namespace tindravel
