// The time of a playing video, in seconds of the film. While its sound plays it is the place that the
// listener hears, so that the picture keeps to the sound whatever the sound card's own pace; before
// that, after the sound has ended and for a silent film it is the steady clock. It runs only once
// started, stands still while paused (once the sound card has played out what it had), and never
// goes back.
#pragma once

#include <chrono>

namespace tindravel {

class TimedVoice;

class VideoClock {
public:
    /// `sound` may be null; else it lasts `soundSeconds` and outlives the clock's use.
    void start(const TimedVoice* sound, double soundSeconds);
    void setPaused(bool paused);
    double seconds();

private:
    using Clock = std::chrono::steady_clock;

    const TimedVoice* _sound = nullptr;
    double _soundSeconds = 0;
    bool _isRunning = false;
    bool _isPaused = false;
    bool _isWaitingForSound = false;
    double _seconds = 0; ///< At the last reading.
    Clock::time_point _readAt;
};

} // namespace tindravel
