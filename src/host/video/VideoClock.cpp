#include "host/video/VideoClock.h"

#include <algorithm>
#include <cmath>

#include "host/sound/Speakers.h"

namespace tindravel {
namespace {

/// How soon the clock takes up a change of the sound's pace.
constexpr double PULL_SECONDS = 0.25;
constexpr double FAR_OFF_SECONDS = 0.1;

} // namespace

void VideoClock::start(const TimedVoice* sound, double soundSeconds) {
    _sound = sound;
    _soundSeconds = soundSeconds;
    _isRunning = true;
    _readAt = Clock::now();
}

void VideoClock::setPaused(bool paused) {
    seconds();
    _isWaitingForSound = _isPaused && !paused;
    _isPaused = paused;
}

double VideoClock::seconds() {
    if (!_isRunning)
        return _seconds;
    const Clock::time_point now = Clock::now();
    const double sinceRead = std::chrono::duration<double>(now - _readAt).count();
    _readAt = now;
    if (!_sound || _seconds >= _soundSeconds) {
        _seconds += _isPaused ? 0 : sinceRead;
        return _seconds;
    }
    // The sound card tells where it is only when it takes a buffer, and not always on time: the clock
    // is pulled towards what it tells rather than set to it, and jumps only when far off. Paused, it
    // follows the sound that the card still plays out.
    const double heard = _sound->secondsHeard();
    // On going on, the card first plays out the silence that it took during the pause.
    _isWaitingForSound = _isWaitingForSound && heard < _seconds;
    const double reading = _seconds + (_isWaitingForSound ? 0 : sinceRead);
    const double error = heard - reading;
    const double pulled = std::abs(error) > FAR_OFF_SECONDS
                              ? heard
                              : reading + error * (1 - std::exp(-sinceRead / PULL_SECONDS));
    // After a pause the card may report a little less than had been guessed before it.
    _seconds = std::max(_seconds, heard <= 0 ? 0 : _isPaused ? heard : pulled);
    return _seconds;
}

} // namespace tindravel
