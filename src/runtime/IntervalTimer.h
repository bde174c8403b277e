// Sends "timer" at the end of each interval, between frames and at most once a frame, and
// "timerComplete" after the last. It runs on whether or not the engine does. Intervals are in ms.
#pragma once

#include "runtime/Clock.h"
#include "runtime/EventSource.h"

namespace tindravel {

class IntervalTimer : public EventSource {
public:
    static constexpr std::string_view TIMER = "timer";
    static constexpr std::string_view TIMER_COMPLETE = "timerComplete";

    /// A repeat count of 0 never completes.
    explicit IntervalTimer(double delayMs, int repeatCount = 0);

    /// Begins a whole interval; does nothing while the timer runs.
    virtual void start();
    /// Keeps the count of ticks.
    void stop();
    /// Stops, and clears the count of ticks.
    void reset();

    virtual double delay() const { return _delayMs; }
    /// While the timer runs, the current interval starts again with the new length.
    /// Throws std::invalid_argument for a negative delay or one that is not a number.
    virtual void setDelay(double delayMs);

    bool running() const { return _running; }
    int currentCount() const { return _currentCount; }

    int repeatCount;

private:
    void schedule(ClockTime intervalStart);
    void tick(ClockTime due);

    double _delayMs = 0;
    int _currentCount = 0;
    bool _running = false;
    Clock::Alarm _alarm;
};

} // namespace tindravel
