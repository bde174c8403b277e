// An interval timer whose pause keeps the part of the current interval that has already run: after
// a resume the next tick comes when the rest of it has passed. Intervals are in ms.
#pragma once

#include <optional>

#include "runtime/IntervalTimer.h"

namespace tindravel {

class PauseTimer : public IntervalTimer {
public:
    explicit PauseTimer(double delayMs, int repeatCount = 0);

    /// When paused, the same as resume.
    void start() override;
    void pause();
    void resume();
    bool paused() const { return _paused; }

    /// The normal interval.
    double delay() const override { return _normalTimerDelay; }
    void setDelay(double delayMs) override;
    /// The interval in force: shorter than the normal one between a resume and the next tick.
    double superTimerDelay() const { return IntervalTimer::delay(); }

private:
    void onTick();

    std::optional<ClockTime> _lastTime; ///< Of the last start, tick, resume or change of interval.
    double _thisTime = 0;               ///< How much of the interval had run at the last pause.
    double _normalTimerDelay;
    bool _setToNormalDelay = false;
    bool _paused = false;
};

} // namespace tindravel
