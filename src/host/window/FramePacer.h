// Keeps the game's ticks at their fixed rate, whatever the monitor's.
#pragma once

#include <algorithm>
#include <chrono>

namespace tindravel {

class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Time lost beyond this many ticks is given up: after a stall the game must not race ahead.
    static constexpr int MAX_CATCH_UP = 4;

    /// The next tick is due at once.
    void restart(Time now) { _next = now; }
    Time nextTick() const { return _next; }

    /// How many ticks to run now. They count as run.
    int takeDueTicks(Time now, int frameRate) {
        const auto step = std::chrono::nanoseconds(std::chrono::seconds(1)) / frameRate;
        const auto due = now < _next ? 0 : (now - _next) / step + 1;
        _next += due * step;
        return static_cast<int>(std::min<decltype(+due)>(due, MAX_CATCH_UP));
    }

private:
    Time _next;
};

} // namespace tindravel
