/*
 * Moves through three phases: a touch by the bulb leads from Ready to Holding, update() counts the
 * hold, shoot() begins the cool-down, and update() ends it. The bulb is kinematic from the catch
 * until shoot() makes him dynamic again. The glow after a switch event has its own counter and
 * runs beside the phases.
 */
#include "game/gameElementsPhysics/Molla.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/MollaView.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"

namespace tindravel {

namespace {

constexpr double RADIUS = 15; // Layout units.
constexpr double SPEED = 20;
constexpr int MAX_CATCHES = 4;
constexpr double HD_LIFT = 1.0 / 30; // Of the horizontal speed, upwards, at scale factor 3 only.
constexpr Color HOLDING_TINT = 0xFFAADDFF;

} // namespace

void Molla::readParameters(const Params& params) {
    MySensor::readParameters(params);
    params.read("activeOnStart", _active);
    params.read("delayMS", delayMS);
    params.read("coolDownMS", coolDownMS);
    params.read("driveAngle", driveAngle);
    params.read("stepAngle", stepAngle);
    params.read("durationFR", durationFR);
}

void Molla::initialize() {
    MySensor::initialize();
    radius = RADIUS;
    updateEnabled = true;
    setSpeed(SPEED);

    _graphics = &runningLevel().addObject(make<MollaView>("mollaView"));
    _graphics->setPosition(toPlayField(position(), shiftVert));
    _graphics->setRotation(rotation());
    // Needs the picture, which it shows or hides the lightning on; until here _active was only the
    // value read.
    setActive(_active);
}

void Molla::setActive(bool active) {
    _active = active;
    _graphics->visibleFulmine(active);
}

// Each phase change passes through here, so the frame count starts at 0. Contacts are off in the
// cool-down, or the spring could catch the bulb it has just shot.
void Molla::enter(Phase phase) {
    _phase = phase;
    _curFrame = 0;
    contactBeginEnabled = phase != Phase::CoolingDown;
}

void Molla::changeStateBySensor() {
    engine().soundManager().startSound(driveAngle ? "mollaRotate" : "mollaOn");
    if (driveAngle)
        _graphics->turnBy(-stepAngle);
    else
        setActive(!_active);
    _changingState = true;
    _graphics->applyGlow(true);
}

void Molla::onContactBegin(Contact& contact) {
    if (!_active || !isBulbContact(*this, contact))
        return;
    // The fifth touch turns the spring off and lets the bulb go on. The count is not cleared, so
    // after a switch turns it on again, the next touch turns it off.
    if (++_contatore > MAX_CATCHES) {
        setActive(false);
        return;
    }
    engine().soundManager().startSound("mollaIn");
    MySensor::onContactBegin(contact);
    enter(Phase::Holding);
    _graphics->upadateFulmini(HOLDING_TINT);
    PhysicsBody& bulb = runningLevel().getHero().body();
    bulb.setLinearVelocity({});
    // Gravity does not move a kinematic body, so he stays where update() puts him.
    bulb.setType(BodyType::Kinematic);
}

void Molla::update(double) {
    if (_phase == Phase::Holding) {
        runningLevel().getHero().setPosition(position());
        // If the delay comes to 0 frames, the first update after the catch shoots.
        if (++_curFrame > framesOf(delayMS))
            shoot();
    } else if (_phase == Phase::CoolingDown && ++_curFrame > framesOf(coolDownMS)) {
        enter(Phase::Ready);
    }

    // The old value is compared: with durationFR at 50, the glow goes out on the 51st update.
    if (_changingState && _counterFrames++ >= durationFR) {
        _changingState = false;
        _counterFrames = 0;
        _graphics->applyGlow(false);
    }
}

void Molla::shoot() {
    engine().soundManager().startSound("mollaOut");
    enter(Phase::CoolingDown);
    _graphics->upadateFulmini(WHITE);

    // The picture's angle, so that a shot in the middle of a turn goes where the spring is seen to point.
    Vec2 velocity = Vec2::polar(_speed, toRadians(_graphics->rotation()));
    // A level shot at 60 metres per second gets 2 upwards, since y grows downwards.
    if (scaleFactor == 3)
        velocity.y -= std::abs(velocity.x) * HD_LIFT;
    PhysicsBody& bulb = runningLevel().getHero().body();
    bulb.setType(BodyType::Dynamic);
    bulb.setLinearVelocity(velocity);
}

} // namespace tindravel
