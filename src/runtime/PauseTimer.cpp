/*
 * Builds the pause on IntervalTimer's own delay, which resume shortens to the rest of the interval
 * and the next tick restores.
 */
#include "runtime/PauseTimer.h"

#include <algorithm>

#include "runtime/Runtime.h"

namespace tindravel {

PauseTimer::PauseTimer(double delayMs, int repeatCount)
    : IntervalTimer(delayMs, repeatCount), _normalTimerDelay(delayMs) {
    addEventListener(TIMER, *this, [this] { onTick(); });
}

void PauseTimer::start() {
    if (_paused) {
        resume();
        return;
    }
    _lastTime = runtime().clock.now();
    IntervalTimer::start();
}

void PauseTimer::pause() {
    _paused = true;
    stop();
    _thisTime = _lastTime ? runtime().clock.msSince(*_lastTime) : 0;
}

void PauseTimer::resume() {
    _paused = false;
    // With a delay of 1000, a pause after 400 leaves 600, and another 100 later leaves 500. The
    // floor of 0 matters when a late frame lets more than the interval pass, since a negative
    // delay throws. The base's setDelay is called so that the normal delay stays as it was.
    IntervalTimer::setDelay(std::max(0.0, superTimerDelay() - std::exchange(_thisTime, 0)));
    _lastTime = runtime().clock.now();
    _setToNormalDelay = true;
    IntervalTimer::start();
}

void PauseTimer::setDelay(double delayMs) {
    IntervalTimer::setDelay(delayMs);
    _normalTimerDelay = delayMs;
    _lastTime = runtime().clock.now();
}

void PauseTimer::onTick() {
    // The base has already booked the next interval at the short length, and this books it again
    // at the normal one.
    if (std::exchange(_setToNormalDelay, false))
        IntervalTimer::setDelay(_normalTimerDelay);
    _lastTime = runtime().clock.now();
}

} // namespace tindravel
