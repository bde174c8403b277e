// The game's one clock. It moves a whole frame at a time and counts in integers, so a run does not
// depend on the machine's speed, nor on how long the game had been running when it began.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "runtime/Owner.h"

namespace tindravel {

/// A millisecond, and a frame at 50 or 60 frames a second, are all whole numbers of this unit.
using ClockTime = std::chrono::duration<std::int64_t, std::ratio<1, 300'000>>;

ClockTime fromMs(double ms);
double toMs(ClockTime time);

class Clock {
public:
    /// Names a pending call, for cancel. A default one names none.
    struct Alarm {
        ClockTime due{};
        std::uint64_t serial = 0;
        auto operator<=>(const Alarm&) const = default;
    };

    /// Time since the game started.
    ClockTime now() const { return _now; }
    double msSince(ClockTime earlier) const { return toMs(_now - earlier); }

    /// Runs `call` between frames once the delay has passed (with 0: before the next frame), unless
    /// `owner` has retired by then.
    Alarm after(double delayMs, Owner& owner, std::function<void()> call);
    Alarm at(ClockTime due, Owner& owner, std::function<void()> call);
    void cancel(Alarm alarm);

    /// Moves the time on. The calls that became due are then run, in order, by runNextDue.
    void advance(ClockTime step);
    /// Runs one due call; false when there is none. Calls set up meanwhile wait for the next advance.
    bool runNextDue();

private:
    struct Pending {
        Watch<Owner> owner;
        std::function<void()> call;
    };

    ClockTime _now{};
    std::uint64_t _lastSerial = 0;
    std::uint64_t _lastSerialBeforeAdvance = 0;
    std::map<Alarm, Pending> _pending;
};

} // namespace tindravel
