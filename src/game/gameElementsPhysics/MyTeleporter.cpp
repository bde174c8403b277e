/*
 * Moves the bulb out of sight and gives him back after a wait. A gate's contact only prepares the
 * move, and the next `update` carries it out and hides him; an owner's direct calls move him at
 * once. Both ways, except for the bare move, queue a countdown that runs on the physics world's
 * steps. When one runs out, the bulb is put on the latest target and shown again, unless the level
 * has been won meanwhile.
 */
#include "game/gameElementsPhysics/MyTeleporter.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "framework/PhysicsWorld.h"
#include "game/gameElementsGraphics/BulbGraphics.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MyTeleporterOut.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"
#include "game/powerUp/InvertGravity.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"

namespace tindravel {

namespace {

constexpr double HOLD_MS = 400;
constexpr double HOLD_ZOOM_FRAMES = 100;
constexpr double RETURN_MS = 500; // Of play: a pause does not count.

// Layout units. The sensor is smaller than the gate, so that the bulb is well inside when he vanishes.
constexpr Vec2 SENSOR_INSET{15, 18};
constexpr double PICTURE_SHIFT = 3;

constexpr const char* SOUND = "teleporterIn";

} // namespace

void MyTeleporter::readParameters(const Params& params) {
    TeleporterObject::readParameters(params);
    params.read("exitReference", exitReference);
}

void MyTeleporter::initialize() {
    TeleporterObject::initialize();
    enlargeGate(view());
}

void MyTeleporter::prepareBody() {
    _opensLeft = rotation() >= GATE_FACES_LEFT_FROM;
    // The inset is in layout units, so it comes off before the scaling.
    width -= SENSOR_INSET.x;
    height -= SENSOR_INSET.y;
    scaleToPlayField(*this);
    viewOffsetX += (rotation() > GATE_FACES_LEFT_FROM ? -1 : 1) * PICTURE_SHIFT * HandleScale::SCALE_FACTOR;
    TeleporterObject::prepareBody();
}

void MyTeleporter::onContactBegin(Contact& contact) {
    const ALevel& level = runningLevel();
    if (!isBulbContact(*this, contact) || level.isOver())
        return;
    // A gate that opens left is entered by flying right, and the reverse. A bulb without sideways
    // speed counts as flying left.
    const bool fliesRight = level.getHero().body().linearVelocity().x > 0;
    if (fliesRight != _opensLeft)
        return;

    // A gate without an exit name removes itself at the first entry. One with an unknown name
    // stays, and reports it at each entry.
    if (exitReference.empty()) {
        diagnostic(
            "Warning: E' PRESENTE UN COMPONENTE TELEPORTIN CUI NON E' ABBINATA UNA REFERENCE DI USCITA.");
        destroy();
    } else if (const auto* exit = level.objectByName<MyTeleporterOut>(exitReference)) {
        teleportHero(*exit);
    } else {
        reportError("teleporter \"" + name() + "\": there is no exit \"" + exitReference + '"');
    }
}

void MyTeleporter::teleportHero(const MyTeleporterOut& exit) {
    ALevel& level = runningLevel();
    Bulb& bulb = level.getHero();
    // Set before the body is frozen, so that he comes out with it.
    bulb.body().setLinearVelocity(exit.leavingVelocity(bulb.body().linearVelocity()));

    engine().soundManager().startSound(SOUND);
    level.setTeleportPhase(true);
    // The cast also gives null when there is no power-up at all.
    if (auto* inversion = dynamic_cast<InvertGravity*>(level.curPowerUP()); inversion && inversion->active())
        inversion->killEffect();
    level.bulletTimeHandler().startBulletTime(framesOf(HOLD_MS), HOLD_ZOOM_FRAMES);

    passenger = &bulb;
    targetX = exit.x();
    targetY = exit.y();
    waitMs = 0;
    teleportPending = true;
}

void MyTeleporter::update(double timeDelta) {
    // Noted before the stock update, which deals with the pending move.
    const bool entered = teleportPending;
    TeleporterObject::update(timeDelta);
    if (!entered)
        return;
    // The contact is reported in the middle of a physics step, so the freeze waits until here.
    runningLevel().getHero().body().setActive(false);
    runningLevel().getHeroGraphic().visible = false;
    startWait();
}

void MyTeleporter::directTeleport(PhysicsObject& object, Vec2 place) {
    runningLevel().setTeleportPhase(true);
    runningLevel().getHeroGraphic().visible = false;
    stopAndMove(object, place);
    _pinned = true;
    startWait();
}

void MyTeleporter::safePointTeleport(PhysicsObject& object, Vec2 place) {
    // With the phase over, `onStep` has no hold to wait for and returns him as soon as the count
    // runs out.
    runningLevel().setTeleportPhase(false);
    stopAndMove(object, place);
    startWait();
}

// Passenger and target stay set after the move. A wait already under way will use these new ones
// when it ends.
void MyTeleporter::teslaPort(PhysicsObject& object, Vec2 place) {
    passenger = &object;
    targetX = place.x;
    targetY = place.y;
    doTeleport();
}

void MyTeleporter::stopAndMove(PhysicsObject& object, Vec2 place) {
    // Must be read before the next line clears it.
    _velIngressoHero = object.body().linearVelocity();
    object.body().setLinearVelocity({});
    teslaPort(object, place);
}

void MyTeleporter::startWait() {
    // The waits are equally long, so the front one is the first to run out.
    _stepsToReturns.push_back(wholeFramesIn(RETURN_MS));
    PhysicsWorld& world = runningLevel().getPhysicsWorld();
    // Taken off first, so that a second move during a wait does not count each step twice.
    world.stepped.remove(*this);
    world.stepped.add(*this, [this] { onStep(); });
}

// The one place that decides the returns, after each step of the world.
void MyTeleporter::onStep() {
    const ALevel& level = runningLevel();
    // Left to fall, he would lose shields, or the level, where nobody can see him.
    if (_pinned && !level.isOver()) {
        doTeleport();
        // Drops the speed that he picked up from gravity during the step.
        passenger->body().setLinearVelocity({});
    }
    // The counts go on below zero while a hold delays the return. If two moves are 10 steps apart
    // and the hold ends 12 steps after the first is due, they stand at -12 and -2, and both are
    // settled in the same step.
    for (int& steps : _stepsToReturns)
        --steps;
    // A bulb that has reached the exit meanwhile stays in it. Until the hold ends no catapult point would
    // catch him, so he waits for its end; in a lost level he waits for nothing.
    while (!_stepsToReturns.empty() && _stepsToReturns.front() <= 0) {
        if (level.statoGioco() != STATO_WINNER) {
            if (level.inTeleportPhase() && !level.isLost())
                return;
            giveBack();
        }
        _stepsToReturns.pop_front();
    }
    if (_stepsToReturns.empty())
        runningLevel().getPhysicsWorld().stepped.remove(*this);
}

void MyTeleporter::giveBack() {
    // Otherwise the next step would put him back on the target and stop him again.
    _pinned = false;
    // Repeated because an unpinned bulb may have moved during the wait.
    doTeleport();
    PhysicsBody& bulb = runningLevel().getHero().body();
    // Needed after a gate's entry, the one move that freezes the body.
    bulb.setActive(true);
    if (_velIngressoHero)
        bulb.setLinearVelocity(*_velIngressoHero);
    runningLevel().getHeroGraphic().visible = true;
    engine().soundManager().startSound(SOUND);
}

} // namespace tindravel
