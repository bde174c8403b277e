// A one-shot aid that the player arms, aims and spends. The level drives it; retiring it takes its views
// away. Its timeline counts frames, so it stands still whenever the level does.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Owner.h"

namespace tindravel {

class ALevel;
struct SavedPowerUp;

class APowerUp : public Owner {
public:
    int charges; ///< 1: the release spends the power-up instead of launching the bulb.

    /// One frame of the timeline: the delay, if there is one, and then the effect.
    virtual void update(double timeDelta);
    /// Show and hide what helps to aim.
    virtual void enableViewGraphics() {}
    virtual void disableViewGraphics() {}
    /// The launch direction in radians, the launch velocity before it is turned, and the drag in pixels.
    virtual void updateProperties(double /*angle*/, Vec2 /*velocity*/, Vec2 /*drag*/) {}
    virtual void stopSoundsPowerUp() {}

    /// The timeline runs. The release starts it; nothing starts a used one again.
    bool active() const { return _active; }
    void setActive(bool active) { _active = active && !_isUsed; }
    bool isUsed() const { return _isUsed; }

protected:
    /// For the running level.
    explicit APowerUp(const SavedPowerUp& saved);

    /// On the effect's first frame.
    virtual void enableEffect() {}
    /// When it ends, in time or early. Overrides call the base, which kills the bar.
    virtual void disableEffect();
    /// Ends the effect for good.
    void useUp();
    /// How much of the effect has passed, in percent.
    int getPercTimeProgress() const;

    ALevel& _level;

private:
    double _framesDelay;
    double _totalFrames;
    int _curFrame = 0; ///< Of the delay, and then of the effect.
    bool _delayPhase;
    bool _active = false;
    bool _isUsed = false;
};

/// The power-up of that index, 0 to 3, with the charges, delay and duration of the saved game.
Owned<APowerUp> makePowerUp(int index);

} // namespace tindravel
