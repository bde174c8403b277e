/*
 * Runs the life of a monster in two steps: a contact changes the state, and the next update shows
 * the paralysis, lets the monster die or hands over to the subclass's `act`. Killed and gone are
 * final states, which `setStatoMonster` and `onContactBegin` both respect.
 */
#include "game/gameElementsPhysics/AMonster.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsGraphics/MonsterView.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/Gear.h"
#include "game/gameElementsPhysics/Placement.h"
#include "game/levels/ALevel.h"
#include "game/utility/HandleScale.h"
#include "runtime/Runtime.h"

namespace tindravel {

namespace {

constexpr double DEFAULT_SIZE = 10; // Layout units.
constexpr int LARGEST_JITTER = 3;   // Pixels.
constexpr ColorAdjustFilter PARALYSIS_FLASH{.brightness = 0.5};

} // namespace

AMonster::AMonster(Vec2 place) : scaleFactor(HandleScale::SCALE_FACTOR) {
    setPosition(place);
    updateEnabled = true;
    contactBeginEnabled = true;
    viewAnchor = ViewAnchor::TopLeft;
    drawGroup = 6;
}

void AMonster::readParameters(const Params& params) {
    width = std::trunc(params.valueOr("widthMonster", DEFAULT_SIZE));
    height = std::trunc(params.valueOr("heightMonster", DEFAULT_SIZE));
}

void AMonster::prepareBody() {
    scaleToPlayField(*this);
    PhysicsObject::prepareBody();
    // Set after the base class's call, so that the call cannot overwrite it.
    bodyDefinition.type = BodyType::Kinematic;
}

void AMonster::setStatoMonster(StatoMonster state) {
    if (!isKilled())
        _statoMonster = state;
}

void AMonster::onContactBegin(Contact& contact) {
    if (isKilled())
        return;
    const PhysicsObject& other = otherContactObject(*this, contact);
    if (isBulbContact(*this, contact)) {
        if (!runningLevel().isOver())
            touchBulb();
    } else if (other.name() == FIRE_BALL_BODY || dynamic_cast<const Gear*>(&other)) {
        _statoMonster = STATO_KILLED;
        engine().soundManager().startSound("explosionMonster");
    }
}

// Both bodies are brought to rest before the level is declared lost. Subclasses may override this
// to make their touch less than deadly.
void AMonster::touchBulb() {
    runningLevel().getHero().body().setLinearVelocity({});
    body().setAwake(false);
    _statoMonster = STATO_KILL_HERO;
    engine().soundManager().startSound("lose");
    runningLevel().setStatoGioco(STATO_GAMEOVER);
}

void AMonster::update(double) {
    if (_statoMonster == STATO_PARALIZE)
        paralize();
    else
        localView().filter = {};

    if (_statoMonster == STATO_KILLED) {
        die();
        return;
    }
    act();
    // Comes after `act`, so that a clip started there is stopped as well.
    if (runningLevel().isOver())
        pauseAnimation();
}

void AMonster::die() {
    // Leaving `STATO_KILLED` and switching updates off make sure that the burst happens once.
    _statoMonster = STATO_GONE;
    updateEnabled = false;
    localView().explode();
    body().destroy();
}

// The sign of the offset chooses the direction, so the picture shakes about its place and does not
// drift. From 0 a jitter of 2 gives -2 with the flash, and a jitter of 3 then gives 1 without it.
void AMonster::paralize() {
    const int jitter = runtime().decorRandom.below(LARGEST_JITTER + 1);
    const bool flash = viewOffsetX >= 0;
    viewOffsetX += flash ? -jitter : jitter;
    localView().filter = flash ? PARALYSIS_FLASH : ColorAdjustFilter{};
}

void AMonster::pauseAnimation() {
    localView().stopAnimation();
}

void AMonster::restartAnimation() {
    localView().restartAnimation();
}

} // namespace tindravel
