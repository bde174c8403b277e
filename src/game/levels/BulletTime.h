// The timed hold of the bulb in a catapult point or a teleport. It counts frames and sends the events named
// in `Constants`; the level does the holding. The world keeps its normal pace all the while.
#pragma once

#include "runtime/EventSource.h"

namespace tindravel {

class PhysicsWorld;

class BulletTime : public EventSource {
public:
    /// Takes `PHYSICS_STEP`, as it stands now, for the running level's normal step.
    BulletTime();

    /// Both in frames. One that is running starts afresh.
    void startBulletTime(double duration = 180, double durationZoom = 15);
    /// Switches it off at once, without an event.
    void deleteBulletTime();
    void update();

    bool bulletTimeOn() const { return _phase != Phase::Off; }
    /// The normal step, in seconds.
    double getTimeStep() const { return _startingStep; }
    /// How much of the duration has passed, in percent.
    int getPercAdvancement() const;

private:
    enum class Phase { Off, Holding, Closing };

    PhysicsWorld& _world;
    double _startingStep;
    Phase _phase = Phase::Off;
    double _bsDuration = 1;
    double _bsDurationZoom = 0;
    int _bsCurTime = 0;
    bool _stepReached = false;
    bool _zoomPhaseEnded = false;
};

/// Whole frames at 60 a second, whatever the real frame rate.
double framesOf(double milliseconds);

/// At the game's real frame rate.
int wholeFramesIn(double milliseconds);

} // namespace tindravel
