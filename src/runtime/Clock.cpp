/*
 * Keeps the pending calls in a map sorted by due time and then serial, so advance() only moves the
 * time and runNextDue() need only look at the first entry.
 */
#include "runtime/Clock.h"

namespace tindravel {

using Milliseconds = std::chrono::duration<double, std::milli>;

ClockTime fromMs(double ms) {
    // Rounds to the nearest 1/300 ms: 16.67 ms becomes 5001 units.
    return std::chrono::round<ClockTime>(Milliseconds(ms));
}

double toMs(ClockTime time) {
    return Milliseconds(time).count();
}

Clock::Alarm Clock::after(double delayMs, Owner& owner, std::function<void()> call) {
    return at(_now + fromMs(delayMs), owner, std::move(call));
}

Clock::Alarm Clock::at(ClockTime due, Owner& owner, std::function<void()> call) {
    // A past time is raised to now, so a call set up by a running one sorts behind all older calls
    // that are due, and cannot hide them from runNextDue().
    const Alarm alarm{std::max(due, _now), ++_lastSerial};
    _pending.emplace(alarm, Pending{&owner, std::move(call)});
    return alarm;
}

void Clock::cancel(Alarm alarm) {
    _pending.erase(alarm);
}

void Clock::advance(ClockTime step) {
    _now += step;
    _lastSerialBeforeAdvance = _lastSerial;
}

bool Clock::runNextDue() {
    const auto first = _pending.begin();
    if (first == _pending.end() || first->first.due > _now || first->first.serial > _lastSerialBeforeAdvance)
        return false;
    const auto node = _pending.extract(first);
    if (node.mapped().owner)
        node.mapped().call();
    return true;
}

} // namespace tindravel
