// The player's one action: drag the resting bulb and let go. And the catch that lets him do it again.
#include "game/levels/ALevel.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gravity/RadialGravity.h"
#include "game/levels/BulletTime.h"
#include "game/powerUp/PortalGun.h"
#include "game/powerUp/TrajectoryProjector.h"
#include "game/screens/HudMenuScreen.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

namespace {

// With no power-up armed the cast of null gives null, so the answer is false and callers need no
// check of their own.
bool isProjector(const APowerUp* powerUp) {
    return dynamic_cast<const TrajectoryProjector*>(powerUp) != nullptr;
}

} // namespace

bool ALevel::isReadyToAim() const {
    // All three must hold: `onBulletTimeZoomPhaseEnd` grants the launch, `onBulletTimeStepReached`
    // brings back a resting state, and a paused engine blocks both.
    return _launchEnabled && isResting() && engine().isRunning();
}

void ALevel::onTouchBulb(const TouchEvent& event) {
    const Touch& touch = event.touch;
    // The first finger owns the drag until it lifts. While finger 4 is down, an event of finger 7
    // stops here; with no owner, `value_or` makes the newcomer match itself.
    if (_aimingFinger.value_or(touch.id) != touch.id)
        return;
    _aimingFinger = touch.id;

    // The menus let touches through to a level that waits behind them.
    if (_launchEnabled && engine().isRunning() && touch.phase == TouchPhase::Began)
        onTouchBegan();
    else if (isReadyToAim() && touch.phase == TouchPhase::Moved)
        onTouchMoved(touch.position);
    else if (touch.phase == TouchPhase::Ended)
        onTouchEnded(event.isRelease());
}

// The camera turns to the bulb even when he is not resting. Then no drag begins here, and the
// first move after he comes to rest starts it in `onTouchMoved`.
void ALevel::onTouchBegan() {
    _framing.lookAt(_bulb->position());
    _framing.setEase(LevelCamera::SLOW_EASE);
    stateCamera.setZoomTarget(_framing.zoomOutForLaunch());
    _firstTouchBulb = true;
    _bulbGraphics->showArrow(0);

    if (_statoGioco == STATO_CATAPULTA)
        engine().soundManager().startSound("soundTocco");
    if (isResting())
        beginDrag();
}

void ALevel::beginDrag() {
    _bulbTouched = true;
    PhysicsBody& body = _bulb->body();
    body.setAngularVelocity(0);
    body.setLinearVelocity({});
    body.setAngle(0);
    _bulbGraphics->rotation = 0;
    _aim.begin(_bulb->position());
    // During the drag the speed lies along the x axis and the angle is kept apart in
    // `_launchDirection`; `launchBulb` joins the two.
    _bulb->velocita = {_bulb->velocitaMax(), 0};
    showBulbAs(BULB_CATAPULTA);

    if (_statoGioco == STATO_POWERUP && _curPowerUP) {
        _aim.stopSmoothing();
        if (isProjector(curPowerUP()) && _hud->barPoweUpHud().puConfermated())
            _hud->barPoweUpHud().disableBarPU_HUD();
        _curPowerUP->enableViewGraphics();
    }
}

void ALevel::onTouchMoved(Vec2 screenPoint) {
    // The finger came down before the bulb could be aimed.
    if (!_bulbTouched) {
        beginDrag();
        stateCamera.setZoomTarget(_framing.zoomOut());
    }
    // Converted anew on each move, because the camera may still be panning or zooming under a
    // finger that hardly moves.
    _aim.dragTo(stateCamera.screenToWorld(screenPoint));
    _bulbGraphics->rotation = _aim.direction();
    // The picture turns by the raw angle, but the launch uses the snapped one, so the two can
    // differ slightly.
    _launchDirection = _aim.snappedDirection();

    if (_statoGioco == STATO_POWERUP && _curPowerUP) {
        aimPowerUp();
        return;
    }
    // A portal already placed leaves the level in `STATO_CATAPULTA` with the gun still armed. Its
    // entry gate then turns with the aim while the bulb himself is being aimed.
    if (auto* gun = dynamic_cast<PortalGun*>(curPowerUP()); gun && gun->teleportPosizionato)
        gun->moveGateIn(_aim.direction());
    setStep();
}

void ALevel::aimPowerUp() {
    if (isProjector(curPowerUP())) {
        // Replaces the snapped direction that `onTouchMoved` has just stored, so the launch
        // follows the line that is projected.
        _launchDirection = _aim.wholeDirection();
        _bulb->velocita = {projectedSpeed(_aim), 0};
    } else {
        setStep();
    }
    _curPowerUP->updateProperties(_launchDirection, _bulb->velocita, _aim.vector());
}

double ALevel::projectedSpeed(const LaunchAim& aim) const {
    const double limit = _bulb->velocitaMax();
    return GameData::CURRENT_CHAPTER == Constants::WATER_CHAPTER
               ? aim.waterProjectorSpeed(limit, HandleScale::SCREEN_WIDTH)
               : aim.projectorSpeed(limit);
}

void ALevel::setStep() {
    const int strength = _aim.strength();
    // At strength 0 the last speed stays in place; whether a release launches at all is decided by
    // `isPulledFarEnough`.
    if (strength > 0)
        _bulb->velocita = {_aim.speedOf(strength), 0};
    _bulbGraphics->showArrow(strength);
}

void ALevel::onTouchEnded(bool lifted) {
    _aimingFinger.reset();
    // The flag is cleared even when the bulb is no longer resting, so a drag that play has
    // interrupted cannot launch him later.
    if (!std::exchange(_bulbTouched, false) || !isResting())
        return;
    // Behind the pause menu, or when the game loses the screen, the drag ends without a launch.
    if (lifted && engine().isRunning() && _aim.isPulledFarEnough())
        launchBulb();
    else
        cancelDrag();
}

void ALevel::cancelDrag() {
    stateCamera.setZoomTarget(_framing.zoomOut());
    // A bulb caught in mid-air goes back to hanging there: his rotation and his trail are left
    // alone, unlike in the cases below.
    if (_statoGioco == STATO_CATAPULTA && _bulletTimeHandler->bulletTimeOn()) {
        showBulbAs(BULB_BULLET_TIME);
        return;
    }
    if (_statoGioco == STATO_POWERUP && _curPowerUP)
        _curPowerUP->disableViewGraphics();
    _bulbGraphics->rotation = 0;
    showBulbAs(_statoGioco == STATO_POWERUP ? BULB_STATIC_POWER_UP : BULB_IDLE);
    _particleBulb->stopEmitter();
}

void ALevel::launchBulb() {
    // A speed of {10, 0} with a direction of half pi becomes {0, 10}. This must happen once per
    // release, since a second turn would add the angle again.
    _bulb->velocita = rotateVector(_bulb->velocita, _launchDirection);
    if (_statoGioco == STATO_CATAPULTA) {
        _hud->disableBarPowerUp();
        sendBulbFlying();
    } else if (_curPowerUP) {
        if (!dynamic_cast<PortalGun*>(curPowerUP()))
            _hud->disableBarPowerUp();
        _curPowerUP->setActive(true);
        // Exactly one charge means that the release is spent on the power-up. With any other count
        // the bulb flies.
        if (_curPowerUP->charges == 1)
            spendCharge();
        else
            sendBulbFlying();
    }
}

// The release fires the fire ball or places the portal; the bulb stays where he is.
void ALevel::spendCharge() {
    auto* gun = dynamic_cast<PortalGun*>(curPowerUP());
    // Both checks must accept the spot. If one refuses, the charge and `STATO_POWERUP` stay as
    // they are, so the player can drag again.
    if (gun && !(gun->okCollisionQuery() && gun->okCollsionRaycast())) {
        gun->disableViewGraphics();
        showBulbAs(BULB_STATIC_POWER_UP);
        _bulbGraphics->rotation = 0;
        return;
    }
    _curPowerUP->charges = 0;
    if (gun) {
        _hud->disableBarPowerUp();
        gun->showPortal();
        gun->teleportPosizionato = true;
        engine().soundManager().startSound("soundPortal");
    }
    // The next drag now aims the bulb himself. Before the first launch he looks idle; after it he
    // is hanging in bullet time.
    setStatoGioco(STATO_CATAPULTA);
    showBulbAs(_firstLaunch ? BULB_IDLE : BULB_BULLET_TIME);
    if (gun || _firstLaunch)
        _bulbGraphics->rotation = 0;
}

void ALevel::sendBulbFlying() {
    engine().soundManager().startSound("soundLancio");
    _firstLaunch = false;
    // Stays off until a bullet time reaches the end of its zoom phase, so a flying bulb cannot be
    // aimed.
    disableLaunch();
    // Made dynamic first, so that the launch speed goes to a body that physics moves.
    _bulb->body().setType(BodyType::Dynamic);
    _bulb->body().setLinearVelocity(_bulb->velocita);
    setStatoGioco(STATO_VOLO);
    showBulbAs(BULB_VOLO);
    _bulletTimeHandler->deleteBulletTime();
    startTrail();

    removeCameraControl();
    _framing.setEase(LevelCamera::QUICK_EASE);
    stateCamera.follow(*_bulb);
    stateCamera.setZoomTarget(_framing.zoomInGame());
}

// Each reaction goes through one guard. Without it, a late event after the level is decided would
// still move the camera or enable the launch.
void ALevel::listenToBulletTime() {
    const auto listen = [this](std::string_view event, void (ALevel::*react)()) {
        _bulletTimeHandler->addEventListener(event, *this, [this, react] {
            if (!isOver())
                (this->*react)();
        });
    };
    listen(Constants::ON_START_BULLET_TIME, &ALevel::onBulletTimeStart);
    listen(Constants::ON_BULLET_TIME_STEP_REACHED, &ALevel::onBulletTimeStepReached);
    listen(Constants::ON_BULLET_TIME_ZOOM_PHASE_END, &ALevel::onBulletTimeZoomPhaseEnd);
    listen(Constants::ON_END_BULLET_TIME, &ALevel::onBulletTimeEnd);
}

void ALevel::onBulletTimeStart() {
    _firstLaunch = false;
    _framing.lookAt(_bulb->position());
    stateCamera.setZoomTarget(_framing.zoomInGame());

    // Inside a coil's orbit a catch does not hold the bulb.
    const bool held = !_radialG->heroInsideRadial();
    // During a teleport the hold keeps the state and the body as they are; only the bulb's look
    // and the camera change.
    if (!_inTeleportPhase) {
        _bulb->body().setAwake(false);
        if (!held)
            _hud->disableBarPowerUp();
        // `STATO_RILANCIO` is not a resting state, so the catch alone does not allow a drag; that
        // waits for `onBulletTimeStepReached`.
        setStatoGioco(held ? STATO_RILANCIO : STATO_VOLO);
    }
    if (held)
        showBulbAs(BULB_BULLET_TIME);
}

void ALevel::onBulletTimeStepReached() {
    if (_inTeleportPhase)
        return;
    // Asked again, because what held at the start of the catch may have changed by now.
    if (_radialG->heroInsideRadial()) {
        _hud->disableBarPowerUp();
        setStatoGioco(STATO_VOLO);
        showBulbAs(BULB_VOLO);
    } else {
        setStatoGioco(STATO_CATAPULTA);
    }
}

void ALevel::onBulletTimeZoomPhaseEnd() {
    if (_inTeleportPhase)
        return;
    // Inside a coil this still runs, but `STATO_VOLO` keeps `isReadyToAim` false.
    enableLaunch();
    addCameraControl();
}

// The catch ran out without a launch: the bulb flies on with the camera behind him, and a
// teleport's hold ends too.
void ALevel::onBulletTimeEnd() {
    removeCameraControl();
    stateCamera.follow(*_bulb);
    _inTeleportPhase = false;
    _bulb->body().setType(BodyType::Dynamic);
    setStatoGioco(STATO_VOLO);
    showBulbAs(BULB_VOLO);
}

} // namespace tindravel
