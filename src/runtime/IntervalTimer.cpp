/*
 * Keeps one alarm on the shared clock and books the next from within each tick. start and setDelay
 * count an interval from now, while tick counts it from the time the last one was due.
 */
#include "runtime/IntervalTimer.h"

#include <cmath>
#include <stdexcept>

#include "runtime/Runtime.h"

namespace tindravel {

IntervalTimer::IntervalTimer(double delayMs, int repeatCount) : repeatCount(repeatCount) {
    IntervalTimer::setDelay(delayMs);
}

void IntervalTimer::start() {
    if (!std::exchange(_running, true))
        schedule(runtime().clock.now());
}

void IntervalTimer::stop() {
    if (std::exchange(_running, false))
        runtime().clock.cancel(_alarm);
}

void IntervalTimer::reset() {
    stop();
    _currentCount = 0;
}

void IntervalTimer::setDelay(double delayMs) {
    if (!std::isfinite(delayMs) || delayMs < 0)
        throw std::invalid_argument("a timer's delay must be a number, 0 or more");
    _delayMs = delayMs;
    if (_running)
        schedule(runtime().clock.now());
}

void IntervalTimer::schedule(ClockTime intervalStart) {
    Clock& clock = runtime().clock;
    const ClockTime due = intervalStart + fromMs(_delayMs);
    // The former alarm goes first, so a change of delay leaves no second tick pending.
    clock.cancel(_alarm);
    _alarm = clock.at(due, *this, [this, due] { tick(due); });
}

// With a delay of 100, a tick due at 100 that runs at 110 books the next for 200. If it runs at
// 350, the next is due at 350, and the intervals missed are not made up one by one. The state is
// settled before listeners hear of the tick, so one that calls stop has the last word.
void IntervalTimer::tick(ClockTime due) {
    ++_currentCount;
    const bool complete = repeatCount > 0 && _currentCount >= repeatCount;
    // The next interval counts from when this tick was due, so whole frames add no drift.
    if (complete)
        _running = false;
    else
        schedule(std::max(due, runtime().clock.now() - fromMs(_delayMs)));

    // A listener may retire the timer, and then timerComplete is not sent.
    const Watch<IntervalTimer> self(this);
    dispatchEvent(TIMER);
    if (complete && self)
        dispatchEvent(TIMER_COMPLETE);
}

} // namespace tindravel
