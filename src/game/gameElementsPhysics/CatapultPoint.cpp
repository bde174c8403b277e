/*
 * Catches the bulb, draws it to the centre and holds it there for the next launch. `_hold` goes
 * from `Empty` to `Pulling` on a catch, to `Centred` when the bulb has arrived, and back to
 * `Empty` when contact ends. `update` acts on that state, pulling the bulb or turning the picture.
 * Each catch uses up one charge, and `canCatch` refuses the bulb when none is left.
 */
#include "game/gameElementsPhysics/CatapultPoint.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/CatapultView.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/gravity/RadialGravity.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"
#include "game/powerUp/InvertGravity.h"
#include "game/screens/HudMenuScreen.h"
#include "runtime/Runtime.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr double HOLD_MS = 180'000;
constexpr double PULL_SHARE = 0.25; // Of the bulb's way to the centre, each frame.
constexpr double SOGLIA_POS = 5;    // Layout units from the centre, within which he snaps to it.

// Radians a frame.
constexpr double EMPTY_SPIN = 0.015;
constexpr double HOLDING_SPIN = 0.025;
constexpr double AIMING_SPIN = 0.135;

constexpr const char* AIMING_SOUND = "catapultSoundLoop";

} // namespace

void CatapultPoint::readParameters(const Params& params) {
    MySensor::readParameters(params);
    params.read("raggio", raggio);
    params.read("caricaBatteria", caricaBatteria);
    params.read("ricarica", ricarica);
    params.read("coolDownMS", coolDownMS);
    params.read("zoomedDurationMS", zoomedDurationMS);
    params.read("activeOnStart", activeOnStart);
    params.read("enableGhangeGraphics", enableGhangeGraphics);
}

void CatapultPoint::initialize() {
    MySensor::initialize();
    radius = raggio;
    updateEnabled = true;
    // The view has only so many lamps, so a larger charge from the layout is cut down to that
    // number.
    caricaBatteria = std::min(caricaBatteria, CatapultView::LAMPS);

    _graphics = &runningLevel().addObject(make<CatapultView>("catapulta", {}, caricaBatteria));
    _graphics->setPosition(toPlayField(position(), shiftVert));
    // An inactive catapult shows no lit lamps but keeps its charge, which `changeStateBySensor`
    // shows later.
    if (!activeOnStart)
        _graphics->changeGraphics(0);
}

void CatapultPoint::onRetire() {
    // The aiming sound is a loop, so it would play on if the catapult were retired while the
    // player aims.
    setAimingSound(false);
    MySensor::onRetire();
}

void CatapultPoint::changeStateBySensor() {
    activeOnStart = true;
    _graphics->changeGraphics(caricaBatteria);
}

void CatapultPoint::onContactBegin(Contact& contact) {
    if (isBulbContact(*this, contact) && canCatch())
        catchBulb();
}

bool CatapultPoint::canCatch() const {
    const ALevel& level = runningLevel();
    // `_lastCatch` is empty until the first catch, so no cooldown can block that one.
    const bool coolingDown = _lastCatch && runtime().clock.msSince(*_lastCatch) < coolDownMS;
    return activeOnStart && caricaBatteria > 0 && !coolingDown && !level.inTeleportPhase() && !level.isOver();
}

void CatapultPoint::catchBulb() {
    ALevel& level = runningLevel();
    engine().soundManager().startSound("catapultSoundEnter");
    engine().soundManager().startSound("catapultSoundLamp");
    level.refillShields(ricarica);
    // Only an active gravity inversion is ended by the catch; any other power-up is left alone.
    if (auto* inversion = dynamic_cast<InvertGravity*>(level.curPowerUP()); inversion && inversion->active())
        inversion->killEffect();

    // The bulb is stopped first, so that its flight does not work against the pull.
    level.getHero().body().setLinearVelocity({});
    level.setBulbInsideCatapult(true);
    _hold = Hold::Pulling;
    _lastCatch = runtime().clock.now();
    --caricaBatteria;
    if (enableGhangeGraphics)
        _graphics->changeGraphics(caricaBatteria);
    level.bulletTimeHandler().startBulletTime(framesOf(HOLD_MS), framesOf(zoomedDurationMS));
}

void CatapultPoint::onContactEnd(Contact& contact) {
    if (!isBulbContact(*this, contact))
        return;
    ALevel& level = runningLevel();
    // Applies however the bulb got out, even if it was still being pulled in.
    _hold = Hold::Empty;
    level.setBulbInsideCatapult(false);
    // A coil may have drawn him out without a launch.
    if (level.radialG().heroInsideRadial()) {
        level.setStatoGioco(STATO_VOLO);
        level.hud().disableBarPowerUp();
        level.showBulbAs(BULB_VOLO);
    }
}

void CatapultPoint::update(double) {
    if (_hold == Hold::Pulling) {
        pullBulb();
        return;
    }
    const bool aiming = _hold == Hold::Centred && runningLevel().bulbTouched();
    // Called before the branches, so the loop is also silenced in the update that switches updates
    // off.
    setAimingSound(aiming);
    if (aiming) {
        _graphics->ring().rotation += AIMING_SPIN;
    } else if (_hold == Hold::Centred || caricaBatteria > 0) {
        const double spin = _hold == Hold::Centred ? HOLDING_SPIN : EMPTY_SPIN;
        _graphics->center().rotation += spin;
        _graphics->ring().rotation += spin;
    } else {
        // Reached when the catapult is empty and has no charge left. It cannot catch again, so its
        // picture stays still from here on.
        updateEnabled = false;
    }
}

void CatapultPoint::pullBulb() {
    Bulb& bulb = runningLevel().getHero();
    // This is the gap left after the frame's step: 100 pixels shrink to 75, then to 56.25. The
    // steps get ever shorter and would never quite arrive, hence the snap below. It needs both
    // axes under the threshold, which is 10 pixels at scale 2.
    const Vec2 gap = (position() - bulb.position()) * (1 - PULL_SHARE);
    if (std::max(std::abs(gap.x), std::abs(gap.y)) >= SOGLIA_POS * scaleFactor) {
        bulb.setPosition(position() - gap);
        return;
    }
    bulb.setPosition(position());
    _hold = Hold::Centred;
    // Launching is allowed only from the centre, once the pull is over.
    runningLevel().enableLaunch();
}

void CatapultPoint::setAimingSound(bool playing) {
    // `update` calls this every frame, so the sound is touched only when the value changes.
    // Otherwise the loop would be started anew in each frame of aiming.
    if (std::exchange(_aimingSound, playing) == playing)
        return;
    if (playing)
        engine().soundManager().startSound(AIMING_SOUND);
    else
        engine().soundManager().haltSound(AIMING_SOUND);
}

} // namespace tindravel
