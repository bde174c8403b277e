/*
 * Pushes bodies by keeping them in an acceleration field while they touch the zone. `initialize`
 * registers the field with the physics world and places the fan, contacts put bodies in and take
 * them out, and the switch flips `_active`. `_bulbInside` is kept up to date even while the wind
 * is off, so that switching it on reaches a bulb already in the zone.
 */
#include "game/gravity/LinearGravity.h"

#include "framework/PhysicsWorld.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/gravity/Gravity.h"
#include "game/gravity/LinearGravityView.h"
#include "game/levels/ALevel.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

void LinearGravity::readParameters(const Params& params) {
    SensorObject::readParameters(params);
    params.read("active", _active);
    params.read("direction", direction);
    params.read("strenght", strenght);
}

void LinearGravity::initialize() {
    SensorObject::initialize();
    const Vec2 wind = directionNamed(direction);
    // Wind to the left with `strenght` 5 at scale factor 3 gives (-15, 0).
    _field.acceleration = wind * (strenght * HandleScale::SCALE_FACTOR);
    runningLevel().getPhysicsWorld().engineWorld.addField(_field);

    _fan = &runningLevel().addObject(make<LinearGravityView>("ventoView"));
    // From the zone's centre to the fan's: with wind to the left, a zone 200 wide and a fan 50
    // wide give 125 to the right.
    const Vec2 upwind{-wind.x * (width + _fan->width) / 2, -wind.y * (height + _fan->height) / 2};
    _fan->setPosition(toPlayField(position() + upwind, shiftVert));
    _fan->setRotation(rotation());
    _fan->setPositionGraphics(wind);
    _fan->emitterOnView(_active);
}

void LinearGravity::prepareBody() {
    scaleToPlayField(*this);
    SensorObject::prepareBody();
}

void LinearGravity::onRetire() {
    // The fan is a level object of its own and would otherwise stay behind.
    if (_fan)
        _fan->destroy();
    SensorObject::onRetire();
}

void LinearGravity::onContactBegin(Contact& contact) {
    if (isBulbContact(*this, contact))
        _bulbInside = true;
    if (_active)
        _field.addBody(contact.otherThan(body()));
}

void LinearGravity::onContactEnd(Contact& contact) {
    if (isBulbContact(*this, contact))
        _bulbInside = false;
    // Done even while the wind is off, since the body may have entered while it was on.
    _field.removeBody(contact.otherThan(body()));
}

// Only the bulb feels the change at once; other bodies keep what they met on entering.
void LinearGravity::changeStateBySensor() {
    _active = !_active;
    _fan->emitterOnView(_active);
    const PhysicsBody& bulb = runningLevel().getHero().body();
    if (_active && _bulbInside)
        _field.addBody(bulb);
    else
        _field.removeBody(bulb);
}

} // namespace tindravel
