#include "game/powerUp/APUItem.h"

#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/levels/ALevel.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

constexpr double ARROW_CLEARANCE = 20; // Layout units.

} // namespace

APUItem::APUItem(const SavedPowerUp& saved) : APowerUp(saved), _heroP(_level.getHero().position()) {}

void APUItem::update(double timeDelta) {
    if (!_ready)
        return;
    rotateTouchOnHero();
    APowerUp::update(timeDelta);
}

void APUItem::updateProperties(double angle, Vec2 velocity, Vec2 drag) {
    // The item may have been armed while a catapult point was still drawing the bulb in.
    _heroP = _level.getHero().position();
    _angleLaunch = angle;
    _startingVelocity = velocity;
    _pointDistanceFromHero = drag;
}

void APUItem::disableEffect() {
    _ready = false;
    APowerUp::disableEffect();
}

Vec2 APUItem::beyondArrows(Vec2 bulb, double radians) const {
    const double reach =
        _level.getHeroGraphic().pointLastArrow() + ARROW_CLEARANCE * HandleScale::SCALE_FACTOR;
    return bulb + Vec2::polar(reach, radians);
}

} // namespace tindravel
