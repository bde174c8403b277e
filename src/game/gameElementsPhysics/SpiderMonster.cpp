/*
 * Runs the spider's chase and the web's grip on the bulb. The zone reports when the bulb comes in
 * or leaves, which starts or ends the hold; `act` then brakes him, counts down the trap and steers
 * the spider. The spider switches between resting at home and moving, and moving means chasing
 * while the bulb is held and walking home otherwise. Every way out of the hold must take the bulb
 * off the acceleration field, or he would stay weightless.
 */
#include "game/gameElementsPhysics/SpiderMonster.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "framework/PhysicsWorld.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MonsterZone.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr double TRAP_MS = 4000;
constexpr double LEAVING_SHARE = 0.5; // Of the velocity with which the bulb came in.
constexpr double HOME_PIXELS = 2;
constexpr const char* STEPS = "passoRagno";

void startSteps() {
    // The chase calls this at every update, and the sound must not start anew each time.
    if (!engine().soundManager().isSoundPlaying(STEPS))
        engine().soundManager().startSound(STEPS);
}

void haltSteps() {
    engine().soundManager().haltSound(STEPS);
}

PhysicsBody& bulbBody() {
    return runningLevel().getHero().body();
}

} // namespace

SpiderMonster::SpiderMonster(Vec2 place, MonsterZone& web) : AMonster(place), _monsterZone(web) {}

void SpiderMonster::readParameters(const Params& params) {
    AMonster::readParameters(params);
    params.read("speedMonster", speedMonster);
    params.read("coeffAttrito", coeffAttrito, {0, 1});
}

void SpiderMonster::initialize() {
    _localView = &makeView<SpiderView>();
}

void SpiderMonster::onAdded() {
    _startPosition = position();
    ownerWorld().engineWorld.addField(_accContoller);
}

void SpiderMonster::onRetire() {
    // The looping sound does not belong to the spider's view or body, so it has to be stopped by
    // hand.
    haltSteps();
    AMonster::onRetire();
}

// The steps would go on looping behind the pause menu. The chase starts them again.
void SpiderMonster::pauseTimer() {
    haltSteps();
}

void SpiderMonster::heroInZoneHandler(bool heroInZone) {
    if (isKilled())
        return;
    if (heroInZone) {
        holdHero();
    } else if (_heroInsideZone) {
        releaseHero();
        // A bulb that came in at {6, 0} leaves at {3, 0}, however slow he has become.
        bulbBody().setLinearVelocity(_velIngressoHero * LEAVING_SHARE);
    }
}

void SpiderMonster::holdHero() {
    _heroInsideZone = true;
    runningLevel().setBulbInsideRagnatela(true);
    if (statoMonster() != STATO_PARALIZE)
        startSteps();
    _trapFramesLeft = wholeFramesIn(TRAP_MS);
    // Taken before the first braking, as both the line of travel and the leaving speed come from
    // it.
    _velIngressoHero = bulbBody().linearVelocity();
    // Read at each entry, so that it cancels the gravity in force at that moment.
    _accContoller.acceleration = {0, -ownerWorld().worldGravity.y};
    _accContoller.addBody(bulbBody());
}

void SpiderMonster::releaseHero() {
    _heroInsideZone = false;
    runningLevel().setBulbInsideRagnatela(false);
    _accContoller.removeBody(bulbBody());
}

void SpiderMonster::act() {
    // Comes before the check for the end, which then sees a state that the trap has just set.
    if (_heroInsideZone)
        closeTrap();
    if (runningLevel().isOver()) {
        haltSteps();
        body().setLinearVelocity({});
        return;
    }
    if (_heroInsideZone)
        slowHero();
    // A paralysed spider gets no new steering, but the web goes on braking the bulb and counting.
    if (statoMonster() == STATO_MOVE)
        moveHandler();
    else if (statoMonster() == STATO_IDLE && (_heroInsideZone || !isAtHome()))
        setStatoMonster(STATO_MOVE);
}

void SpiderMonster::slowHero() {
    // At 0.93 a speed of 10 becomes 9.3, then 8.65, and is below 5 after ten frames.
    const double speed = bulbBody().linearVelocity().length() * coeffAttrito;
    bulbBody().setLinearVelocity(Vec2::polar(speed, _velIngressoHero.angle()));
}

// Counted in updates, so that the time behind the pause menu is not held against the player.
void SpiderMonster::closeTrap() {
    ALevel& level = runningLevel();
    // The count strikes zero once per hold and then goes on below it without effect. A new entry
    // starts it afresh.
    if (--_trapFramesLeft == 0 && level.statoGioco() == STATO_VOLO)
        level.setStatoGioco(STATO_GAMEOVER);
}

void SpiderMonster::moveHandler() {
    const double speed = speedMonster * scaleFactor;
    if (_heroInsideZone) {
        startSteps();
        move(runningLevel().getHero().position(), speed);
    } else if (!isAtHome()) {
        // The last stride is shortened, or a quick spider would step back and forth over his home for ever.
        const double metresLeft = distance(position(), _startPosition) / PIXELS_PER_METRE;
        // With 0.1 metres left and a step of 1/50 second, the speed is at most 5.
        move(_startPosition, std::min(speed, metresLeft / runningLevel().getTimeStep()));
    } else {
        haltSteps();
        setStatoMonster(STATO_IDLE);
        body().setAngle(0);
        body().setLinearVelocity({});
        _localView->showIdle();
    }
}

void SpiderMonster::move(Vec2 target, double speed) {
    const Vec2 direction = (target - position()).normalized();
    // At angle 0 he faces down the screen: a target straight below has the direction PI / 2, which
    // leaves 0.
    body().setAngle(direction.angle() - PI / 2);
    body().setLinearVelocity(direction * speed);
    _localView->showWalk();
}

bool SpiderMonster::isAtHome() const {
    const Vec2 gap = position() - _startPosition;
    // Each axis is tested alone, so a gap of 1.9 by 1.9 still counts as home.
    return std::abs(gap.x) < HOME_PIXELS && std::abs(gap.y) < HOME_PIXELS;
}

void SpiderMonster::die() {
    // A dead spider ignores the zone's reports, so the bulb must be let go here. He keeps the
    // speed that he has.
    if (_heroInsideZone)
        releaseHero();
    _monsterZone.changeViewRagnatela();
    haltSteps();
    AMonster::die();
}

} // namespace tindravel
