/*
 * Counts calls of `update` after `startBulletTime` and turns the count into events for its
 * listeners. A run goes from Holding through Closing to Off, and two flags make the zoom and step
 * events fire once per run. With the default durations the zoom phase ends in the 16th update and
 * the hold in the 181st, while the 182nd switches it off and still sends its update event.
 */
#include "game/levels/BulletTime.h"

#include "framework/PhysicsWorld.h"
#include "game/Constants.h"
#include "game/levels/ALevel.h"
#include "runtime/Runtime.h"

namespace tindravel {

BulletTime::BulletTime() : _world(runningLevel().getPhysicsWorld()), _startingStep(Constants::PHYSICS_STEP) {}

void BulletTime::startBulletTime(double duration, double durationZoom) {
    _phase = Phase::Holding;
    _bsDuration = duration;
    _bsDurationZoom = durationZoom;
    _bsCurTime = 0;
    _stepReached = false;
    _zoomPhaseEnded = false;
    _world.worldTimeStep = _startingStep;
    dispatchEvent(Constants::ON_START_BULLET_TIME);
}

void BulletTime::deleteBulletTime() {
    _phase = Phase::Off;
    _world.worldTimeStep = _startingStep;
}

void BulletTime::update() {
    if (_phase == Phase::Off)
        return;
    // The update that switches it off still runs to its end.
    if (_phase == Phase::Closing)
        _phase = Phase::Off;

    if (_bsCurTime >= _bsDurationZoom && !std::exchange(_zoomPhaseEnded, true))
        dispatchEvent(Constants::ON_BULLET_TIME_ZOOM_PHASE_END);
    if (_bsCurTime >= _bsDuration && _phase == Phase::Holding) {
        // Changed before the event goes out, so that a listener that restarts or deletes the
        // bullet time isn't overruled.
        _phase = Phase::Closing;
        dispatchEvent(Constants::ON_END_BULLET_TIME);
    }
    ++_bsCurTime;
    dispatchEvent(Constants::ON_BULLET_TIME_UPDATE);
    _world.worldTimeStep = _startingStep;
    if (!std::exchange(_stepReached, true))
        dispatchEvent(Constants::ON_BULLET_TIME_STEP_REACHED);
}

int BulletTime::getPercAdvancement() const {
    return static_cast<int>(std::lround(100 * _bsCurTime / _bsDuration));
}

// Rounds, where `wholeFramesIn` cuts off: 30 ms is 1.8 frames at 60 a second, so 2 here and 1
// there.
double framesOf(double milliseconds) {
    return std::round(milliseconds * 60 / 1000);
}

int wholeFramesIn(double milliseconds) {
    return static_cast<int>(milliseconds * runtime().frameRate / 1000);
}

} // namespace tindravel
