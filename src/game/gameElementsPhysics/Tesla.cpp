/*
 * Runs the boss's fight as a state machine on a clock that advances by a fixed amount per update.
 * `enter` sets a state and its deadline, `handleTimer` waits for that deadline, and `runPhaseStep`
 * acts and picks the next state. `teleport`, `endVolley`, `teleportBulbToSafe` and `endLevel` are
 * left to his view, which can hold the clock through `pausePhaseTimer`. A hit costs him a life at
 * once, but a later step shows the damage or starts his death. `_shootingSessions` decides both
 * where he goes next and whether he shoots or charges there.
 */
#include "game/gameElementsPhysics/Tesla.h"

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/TeslaView.h"
#include "game/gameElementsPhysics/AMonster.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/CatapultPoint.h"
#include "game/gameElementsPhysics/MyTeleporter.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/gameElementsPhysics/TeslaProjectile.h"
#include "game/gravity/GravitalFocus.h"
#include "game/gravity/RadialGravityView.h"
#include "game/levels/Chap7/Level_14_Chap_7.h"
#include "game/screens/HudMenuScreen.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"
#include "runtime/Runtime.h"

namespace tindravel {

namespace {

// A wait ends on the first update at or past its deadline: 500 ms takes 32 updates, since 31 * 16
// = 496 falls short and 32 * 16 = 512 does not.
constexpr int MS_PER_UPDATE = 16;
constexpr int BEAT_MS = 500; // Between one thing that he does and the next.
// How long the bulb has to strike him; a strike cuts it short.
constexpr int CHARGE_MS = 3000;
constexpr int DAZED_MS = 1000;

constexpr double BOLT_SPEED = 3; // Metres per second at scale factor 1.
// Centre to centre 3 * 10 = 30 layout units, which leaves a gap of 10 between bolts that are 20
// across.
constexpr double BOLT_SPACING = 3 * TeslaProjectile::RADIUS;
constexpr double COIL_SEED_SCALE = 0.1;
constexpr double COIL_GROWTH_SECONDS = 0.5;
constexpr double TUMBLE_SPIN = 6;    // Radians per second.
constexpr double TUMBLE_SHARE = 0.7; // Of the velocity of the bulb that struck him.

// Layout units. The first two take no vertical offset.
constexpr Vec2 SAFE_PLACE{90, 255};
constexpr Vec2 COIL_PARKING[Level_14_Chap_7::COILS] = {{850, 145}, {850, 290}};

// An empty coil entry means that this coil is parked, as coil 1 is when he stands at the left or
// right. The bottom has no muzzle and no targets because he only charges there.
struct Station {
    Vec2 boss;
    std::optional<Vec2> coils[Level_14_Chap_7::COILS];
    Vec2 muzzle{};       ///< From him to the start of the middle bolt, which flies on that way.
    int targets[2] = {}; ///< The catapult points at which the bolts on either side of it are aimed.
};

/// In the order of `TeslaPlace`.
constexpr Station STATIONS[] = {
    {{335, 56.6}, {Vec2{109.35, 192}, Vec2{565.5, 192}}, {0, TeslaView::SIZE / 2}, {2, 3}},
    {{44, 189}, {Vec2{215, 80}}, {TeslaView::SIZE, 0}, {1, 3}},
    {{632, 189}, {Vec2{445, 80}}, {-TeslaView::SIZE, 0}, {0, 2}},
    {{335, 231.6}, {Vec2{245, 195}, Vec2{425, 195}}},
};

const Station& stationAt(TeslaPlace place) {
    return STATIONS[static_cast<int>(place)];
}

/// Any place but the present one and the bottom. The right is drawn least often.
TeslaPlace drawPlaceAfter(TeslaPlace present) {
    // The first draw is between the top and the left, and from the right or the bottom it stands
    // at once. Otherwise a repeat leads to draws that include the right: from the top, with even
    // draws, the left comes up 1/2 + 1/4 = 3/4 of the time and the right 1/4.
    auto place = static_cast<TeslaPlace>(runtime().playRandom.below(2));
    while (place == present)
        place = static_cast<TeslaPlace>(runtime().playRandom.below(3));
    return place;
}

} // namespace

Tesla::Tesla() = default;
Tesla::~Tesla() = default;

void Tesla::readParameters(const Params& params) {
    PhysicsObject::readParameters(params);
    params.read("firstProjectilesBurst", firstProjectilesBurst);
}

void Tesla::initialize() {
    PhysicsObject::initialize();
    _level = dynamic_cast<Level_14_Chap_7*>(ALevel::running());
    // `onAdded`, `update` and the rest use `_level` without a check of their own.
    if (!_level)
        throw FatalError("the boss can stand in the last level only");
    updateEnabled = true;
    contactBeginEnabled = true;
    _myTeleport = make<MyTeleporter>("Tesla_Teleporter");
    _localView = &makeView<TeslaView>(*this);
    viewAnchor = ViewAnchor::TopLeft;
    drawGroup = 6;
    enter(STATO_IDLE, BEAT_MS);
}

// Gravity and blows do not move a kinematic body, so he hovers where he is put until `endLevel`
// makes him dynamic.
void Tesla::prepareBody() {
    scaleToPlayField(*this);
    PhysicsObject::prepareBody();
    bodyDefinition.type = BodyType::Kinematic;
}

// The bolts are made once and reused in two halves of three that take turns, so a new volley does
// not call back those of the volley before it.
void Tesla::onAdded() {
    for (std::size_t index = 0; index < _projectiles.size(); ++index)
        _projectiles[index] =
            &_level->addObject(make<TeslaProjectile>("Projectile_" + std::to_string(index)));
}

void Tesla::pauseTimer() {
    _localView->setRunning(false);
}

void Tesla::resumeTimer() {
    _localView->setRunning(true);
}

void Tesla::update(double) {
    // Once true it stays true. Until the first launch or the confirmation in the power-up bar,
    // neither his view nor his clock moves.
    _fighting = _fighting || !_level->firstLaunch() || _level->hud().barPoweUpHud().puConfermated();
    if (!_fighting)
        return;
    _localView->update();
    handleTimer();
}

void Tesla::handleTimer() {
    if (_pausedTimer)
        return;
    // The clock advances after the step, so a wait of 0 set within a step ends on the next update.
    if (_curMs >= _phaseChangeMs)
        runPhaseStep();
    _curMs += MS_PER_UPDATE;
}

void Tesla::enter(StatoTesla state, int waitMs) {
    _stato = state;
    _phaseChangeMs = _curMs + waitMs;
}

void Tesla::runPhaseStep() {
    // Whichever step runs, the charge is over; `charge` raises the flag again after this line.
    _isCharging = false;
    switch (_stato) {
    case STATO_IDLE:
        enter(STATO_TELEPORT_OUT, BEAT_MS);
        break;
    case STATO_TELEPORT_OUT:
        // An inactive body takes part in no contacts, so nothing can hit him while he is away.
        body().setActive(false);
        _localView->changeState(STATO_TELEPORT_OUT);
        enter(STATO_TELEPORT_IN, BEAT_MS);
        break;
    case STATO_TELEPORT_IN:
        if (stillShootingSession())
            shoot();
        else
            enter(STATO_CHARGING, 0);
        break;
    case STATO_CHARGING:
        charge();
        break;
    case STATO_DAMAGED:
        if (!dies()) {
            // `charge` has already set `_shootingSessions` back to 0, so this teleport begins a
            // new round of volleys.
            enter(STATO_TELEPORT_OUT, DAZED_MS);
            _localView->changeState(STATO_DAMAGED);
        }
        break;
    case STATO_DAMAGED_FIREBALL:
        if (!dies()) {
            enter(STATO_IDLE, 0);
            _localView->changeState(STATO_DAMAGED_FIREBALL);
        }
        break;
    case STATO_SHOOT:
    case STATO_KILLED:
        break; // Their animations end these two.
    }
}

void Tesla::teleport() {
    // With 0, 1 or 2 volleys fired he goes to a side; with 3 he goes to the bottom, where
    // `runPhaseStep` chooses the charge by the same test.
    _place = stillShootingSession() ? drawPlaceAfter(_place) : TeslaPlace::Bottom;
    _myTeleport->teslaPort(*this, toPlayField(stationAt(_place).boss));
    _localView->setFlipped(_place == TeslaPlace::Left);
}

void Tesla::shoot() {
    enter(STATO_SHOOT, BEAT_MS);
    ++_shootingSessions;
    _localView->changeState(STATO_SHOOT);
    teleportCoils();
    displayProjectiles();
}

void Tesla::displayProjectiles() {
    const Station& station = stationAt(_place);
    const Vec2 forward = station.muzzle.normalized();
    // The muzzle lies along one axis, so swapping the absolute components gives the other one. At
    // the top, forward (0, 1) gives across (1, 0), and the bolts start at x 305, 335 and 365.
    const Vec2 across{std::abs(forward.y), std::abs(forward.x)};
    const int firstBolt = firstProjectilesBurst ? 0 : BOLTS_PER_VOLLEY;
    firstProjectilesBurst = !firstProjectilesBurst;

    // The three sides fill slots 0 to 2 or 3 to 5. The outer bolts aim from their own shifted
    // starts, and all three fly equally fast because each direction is a unit vector.
    for (int side = -1; side <= 1; ++side) {
        const Vec2 start = toPlayField(station.boss + station.muzzle + across * (side * BOLT_SPACING));
        const Vec2 direction =
            side == 0 ? forward
                      : (_level->catapult(station.targets[side > 0])->position() - start).normalized();
        _projectiles[firstBolt + side + 1]->display(start,
                                                    direction * (BOLT_SPEED * HandleScale::SCALE_FACTOR));
    }
}

// A fire ball that has hit him meanwhile must not be forgotten.
void Tesla::endVolley() {
    // `_phaseChangeMs` stays as `shoot` set it, so the idle step waits for whatever is left of
    // that beat.
    if (_stato == STATO_SHOOT)
        _stato = STATO_IDLE;
    unpausePhaseTimer();
}

void Tesla::charge() {
    // He spends the charge in the state that follows it, so when the wait ends he vanishes without
    // another step between.
    enter(STATO_TELEPORT_OUT, CHARGE_MS);
    _isCharging = true;
    _shootingSessions = 0;
    _localView->changeState(STATO_CHARGING);
    teleportCoils();
}

void Tesla::teleportCoils() {
    for (int index = 0; index < Level_14_Chap_7::COILS; ++index) {
        GravitalFocus& coil = *_level->teslaCoil(index);
        const std::optional<Vec2>& place = stationAt(_place).coils[index];
        coil.setPosition(place ? toPlayField(*place) : toPlayField(COIL_PARKING[index], false));
        coil.graphics().setPosition(coil.position());
        // A coil in use grows from a tenth of its size to full size; a parked one keeps its scale.
        if (place) {
            DisplaySprite& picture = coil.graphics().container();
            picture.setScale(COIL_SEED_SCALE);
            animationClock().tween(picture, COIL_GROWTH_SECONDS, Transition::EaseOutBounce).scaleTo(1);
        }
    }
}

void Tesla::onContactBegin(Contact& contact) {
    // After his last life or the level's end a contact changes nothing, so `_lives` cannot fall
    // below 0.
    if (_lives == 0 || _level->isOver())
        return;
    if (isBulbContact(*this, contact)) {
        if (_isCharging)
            takeStrike();
        else
            electrocuteBulb();
    } else if (otherContactObject(*this, contact).name() == FIRE_BALL_BODY) {
        takeFireBall();
    }
}

void Tesla::takeStrike() {
    --_lives;
    PhysicsBody& bulb = _level->getHero().body();
    // Kept before the velocity is cleared, because `endLevel` throws him off with it.
    _bulbLinVec = bulb.linearVelocity();
    bulb.setLinearVelocity({});
    bulb.setActive(false);
    // The deadline is now, so the rest of the charge is dropped and the next step shows the blow.
    enter(STATO_DAMAGED, 0);
}

// The deadline is left alone, so the hit is shown when the current wait runs out.
void Tesla::takeFireBall() {
    --_lives;
    engine().soundManager().startSound("soundTeslaLost");
    // Only the strike's own sequence sets the bulb free again.
    if (_stato != STATO_DAMAGED)
        _stato = STATO_DAMAGED_FIREBALL;
}

void Tesla::teleportBulbToSafe() {
    _myTeleport->safePointTeleport(_level->getHero(), toPlayField(SAFE_PLACE, false));
}

bool Tesla::dies() {
    if (_lives > 0)
        return false;
    // No deadline is needed, since `runPhaseStep` does nothing in this state.
    _stato = STATO_KILLED;
    _localView->changeState(STATO_KILLED);
    return true;
}

void Tesla::endLevel() {
    body().setType(BodyType::Dynamic);
    body().setActive(true);
    body().setAngularVelocity(TUMBLE_SPIN);
    // A bulb that struck at (10, -4) sends him off at (7, -2.8).
    body().setLinearVelocity(_bulbLinVec * TUMBLE_SHARE);
    _level->setStatoGioco(STATO_WINNER);
    _level->win();
}

} // namespace tindravel
