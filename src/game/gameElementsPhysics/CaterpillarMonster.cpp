/*
 * Throws bombs in a cycle of two halves, and _fired says which one is running. While it is true,
 * act() counts frames; fireBomb() then clears it and starts the launch clip and the wind-up timer
 * together. When the timer fires, throwBomb() sets it again and hands a missile to the level.
 */
#include "game/gameElementsPhysics/CaterpillarMonster.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/gameElementsPhysics/MyMissile.h"
#include "game/gravity/RadialGravity.h"
#include "game/levels/ALevel.h"
#include "game/levels/BulletTime.h"
#include "game/utility/AssetsInit.h"
#include "runtime/Runtime.h"

namespace tindravel {

namespace {

constexpr double WIND_UP_MS = 1350; // Until the launch clip spits.

/// `base` plus a whole number, drawn from 0 towards `span`.
double drawFrom(double base, double span) {
    // A draw of 0.5 with a span of 4.5 gives floor(2.75) = 2; with a span of -90 it gives
    // floor(-44.5) = -45.
    return base + std::floor(runtime().playRandom.next() * (span + 1));
}

} // namespace

CaterpillarMonster::CaterpillarMonster(Vec2 place) : AMonster(place), _timeOutFire(WIND_UP_MS, 1) {}

void CaterpillarMonster::readParameters(const Params& params) {
    AMonster::readParameters(params);
    params.read("fireRate", fireRate, NOT_NEGATIVE);
    params.read("openFire", openFire);
    params.read("flipCaterpillar", flipCaterpillar);
    params.read("missileRadius", missileRadius, {1, FARTHEST});
    params.read("missileView", missileView);
    params.read("missileMinSpeed", missileMinSpeed);
    params.read("missileMaxSpeed", missileMaxSpeed);
    params.read("missileMinAngle", missileMinAngle);
    params.read("missileMaxAngle", missileMaxAngle);
    params.read("missileFuseDuration", missileFuseDuration, NOT_NEGATIVE);
}

void CaterpillarMonster::initialize() {
    _localView = &makeView<CaterpillarView>();
    if (flipCaterpillar)
        _localView->flip();
    _fireRateFR = wholeFramesIn(fireRate);
    _timeOutFire.addEventListener(IntervalTimer::TIMER, *this, [this] { throwBomb(); });
}

// The wait, the clip and the wind-up stop together, so that every launch clip ends in exactly one bomb.
void CaterpillarMonster::pauseTimer() {
    // A repeated pause changes nothing, so one resume is enough to undo it.
    if (std::exchange(_held, true))
        return;
    pauseAnimation();
    // Between throws the timer is idle: that wait is counted in act(), which _held stops.
    if (!_fired)
        _timeOutFire.pause();
}

void CaterpillarMonster::resumeTimer() {
    if (!std::exchange(_held, false))
        return;
    restartAnimation();
    if (!_fired)
        _timeOutFire.resume();
}

void CaterpillarMonster::act() {
    if (!openFire || !_fired || _held || runningLevel().isOver())
        return;
    // The old value is compared: with _fireRateFR at 210, 211 calls return here and the next one
    // goes on.
    if (_counterFire++ <= _fireRateFR)
        return;
    // Cleared before the paralysis test, so a paralysed caterpillar misses this throw and waits
    // the full time again.
    _counterFire = 0;
    if (statoMonster() != STATO_PARALIZE)
        fireBomb();
}

void CaterpillarMonster::fireBomb() {
    setStatoMonster(STATO_SHOOT);
    _localView->showLaunch();
    // Stops the count in act() until the timer has called throwBomb().
    _fired = false;
    _timeOutFire.reset();
    _timeOutFire.start();
}

void CaterpillarMonster::throwBomb() {
    // Set before the early return, so that the cycle is not left in its wind-up when no bomb is
    // thrown.
    _fired = true;
    ALevel& level = runningLevel();
    if (isKilled() || level.isOver())
        return;
    engine().soundManager().startSound("soundCaterpillar");

    // Half the picture's size from his position: the upper corner on the side he faces.
    const Vec2 corner =
        Vec2{flipCaterpillar ? -_localView->width() : _localView->width(), -_localView->height()} / 2;
    const double angle = drawFrom(missileMaxAngle, missileMinAngle - missileMaxAngle);
    const double speed = drawFrom(missileMaxSpeed, missileMaxSpeed - missileMinSpeed) * scaleFactor;
    const Params bomb{{"x", x() + corner.x},  {"y", y() + corner.y},  {"radius", missileRadius},
                      {"launchSpeed", speed}, {"launchAngle", angle}, {"fuseMs", missileFuseDuration}};
    // The running count names each bomb, and the level's radial gravity acts on it too.
    level.radialG().addBody(level.addObject(make<MyMissile>(
        std::to_string(_missileCount++), bomb, AssetsInit::animBulbTextureAtlas().texture(missileView))));
}

} // namespace tindravel
