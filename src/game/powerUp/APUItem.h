// A power-up that is aimed. From its making to the end of its effect it takes aim afresh in every frame,
// from the last drag that the level has reported. Places are world pixels.
#pragma once

#include "game/powerUp/APowerUp.h"

namespace tindravel {

class APUItem : public APowerUp {
public:
    void update(double timeDelta) override;
    void updateProperties(double angle, Vec2 velocity, Vec2 drag) override;

protected:
    explicit APUItem(const SavedPowerUp& saved);

    /// Takes aim.
    virtual void rotateTouchOnHero() = 0;
    void disableEffect() override;
    /// Just past the last of the strength arrows, when they point that way.
    Vec2 beyondArrows(Vec2 bulb, double radians) const;

    Vec2 _heroP;                 ///< Where the bulb rested during the last drag.
    double _angleLaunch = 0;     ///< Radians.
    Vec2 _startingVelocity;      ///< Metres per second, not yet turned by the angle.
    Vec2 _pointDistanceFromHero; ///< From the bulb to the finger.

private:
    bool _ready = true;
};

} // namespace tindravel
