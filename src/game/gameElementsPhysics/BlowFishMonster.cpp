/*
 * Moves the fish at a steady velocity that is reversed at the edges of his zone, and switches him
 * between a small and an inflated body. `act` runs once per update, and `moveHandler` checks the
 * distance to the bulb before each move. `_inflated` holds his size apart from the monster state,
 * so it outlasts a paralysis.
 */
#include "game/gameElementsPhysics/BlowFishMonster.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsPhysics/Bulb.h"
#include "game/gameElementsPhysics/MonsterZone.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"

namespace tindravel {

namespace {

constexpr double INFLATION = 3;
constexpr double PUSH_REACH_METRES = 100;
constexpr double PUSH_DIVISOR = 12;

/// Along one axis: whether he is further than `room` from the zone's centre, and still swims outwards.
bool isLeaving(double offset, double velocity, double room) {
    return (velocity > 0 && offset > room) || (velocity < 0 && offset < -room);
}

} // namespace

void BlowFishMonster::readParameters(const Params& params) {
    AMonster::readParameters(params);
    params.read("movementX", _vectVel.x);
    params.read("movementY", _vectVel.y);
    params.read("idleMS", idleMS, NOT_NEGATIVE);
}

void BlowFishMonster::initialize() {
    radius = width;
    // The larger the screen, the warier the fish: three radii at scale factor 1, nine at 3.
    _safeDistance = INFLATION * radius * scaleFactor * scaleFactor;
    drawGroup = 3;
    _localView = &makeView<BlowFishView>();
    // The picture faces left, while the default velocity goes right.
    _localView->flip();
}

void BlowFishMonster::act() {
    switch (statoMonster()) {
    // Idle lasts one update and leads back to the state that matches his size.
    case STATO_IDLE:
        setStatoMonster(_inflated ? STATO_INFLATED : STATO_MOVE);
        break;
    case STATO_MOVE:
        _localView->showSwimming();
        moveHandler();
        break;
    case STATO_INFLATED:
        // The old count is compared, so with a limit of 60 he shrinks on the 61st update. If the
        // bulb is still near, `moveHandler` inflates him again in the same update.
        if (_curIdleFrames++ >= framesOf(idleMS))
            setInflated(false);
        moveHandler();
        break;
    case STATO_PARALIZE:
        body().setAwake(false);
        break;
    default:
        break;
    }
}

void BlowFishMonster::moveHandler() {
    if (!_inflated && distance(runningLevel().getHero().position(), position()) <= _safeDistance) {
        setInflated(true);
        engine().soundManager().startSound("soundPescePalla");
        _localView->showInflating();
    }
    move();
}

// The fixture keeps its old shape until it is rebuilt, so the radius has to be set first. A width
// of 20 gives an inflated radius of 60.
void BlowFishMonster::setInflated(bool inflated) {
    _inflated = inflated;
    _curIdleFrames = 0;
    radius = inflated ? width * INFLATION : width;
    rebuildFixture();
    setStatoMonster(inflated ? STATO_INFLATED : STATO_MOVE);
}

void BlowFishMonster::move() {
    const Vec2 offset = position() - _monsterZone.position();
    // In a zone 300 wide, a fish of width 20 turns beyond 140 from the centre. Once turned he no
    // longer counts as leaving, even while still outside, so he does not flip back and forth at
    // the edge.
    if (isLeaving(offset.x, _vectVel.x, (_monsterZone.width - width) / 2)) {
        _vectVel.x = -_vectVel.x;
        _localView->flip();
    }
    if (isLeaving(offset.y, _vectVel.y, (_monsterZone.height - height) / 2))
        _vectVel.y = -_vectVel.y;
    body().setLinearVelocity(_vectVel);
}

void BlowFishMonster::touchBulb() {
    runningLevel().takeShieldHit();
    PhysicsBody& bulb = runningLevel().getHero().body();
    const Vec2 away = bulb.position() - body().position();
    // The push points from the fish to the bulb. At a gap of 4 metres the factor is 96 / 12 = 8,
    // which makes an impulse of 32.
    bulb.applyImpulse(away * ((PUSH_REACH_METRES - away.length()) / PUSH_DIVISOR));
}

} // namespace tindravel
