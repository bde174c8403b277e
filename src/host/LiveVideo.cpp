/*
 * Opens a video on a background thread, then polls it from the game's clock until it fails or
 * ends. Once the file is open, poll() calls begin(), which starts the sound and a stopwatch
 * together. secondsPlayed() reads that stopwatch, and poll() holds it against the video's length
 * to find the end.
 */
#include "host/LiveVideo.h"

#include "host/Background.h"
#include "host/Speakers.h"
#include "runtime/Runtime.h"

namespace tindravel {

using std::chrono::steady_clock;

LiveVideo::LiveVideo(const std::string& path, Speakers& speakers, bool accelerated)
    : VideoPlayback(path), _speakers(speakers) {
    // The task holds a copy of the path and no `this`, so it shares nothing with the object while
    // it runs.
    _opening = inBackground([path] {
        return Opened{std::make_unique<VideoFile>(path), decodeVideoSound(path)};
    });
    runtime().clock.after(0, *this, [this, accelerated] { renderStateReported.dispatch(accelerated); });
    runtime().clock.after(0, *this, [this] { poll(); });
}

void LiveVideo::poll() {
    if (isDone(_opening))
        begin();
    if (hasFailed())
        _voice.reset();
    else if (_pictures && secondsPlayed() >= _pictures->seconds())
        finished.dispatch();
    else
        runtime().clock.after(0, *this, [this] { poll(); });
}

void LiveVideo::begin() {
    try {
        Opened opened = _opening.get();
        _pictures = std::move(opened.pictures);
        _sound = _speakers.clipOf(std::move(opened.sound));
    } catch (const std::runtime_error& error) {
        fail(error.what());
        return;
    }
    // Without a sound device or a soundtrack there is no clip, and the pictures run alone.
    if (_sound)
        _voice = _sound->play(1, false);
    _runningSince = steady_clock::now();
}

void LiveVideo::setPaused(bool paused) {
    if (!_pictures)
        return;
    // Banks the time before the stopwatch changes: 3 s played, a pause of 10 s and 2 s more make
    // 5, not 15.
    _secondsBeforePause = secondsPlayed();
    _runningSince = paused ? std::nullopt : std::optional(steady_clock::now());
    if (_voice)
        _voice->setPaused(paused);
}

double LiveVideo::secondsPlayed() const {
    if (!_runningSince)
        return _secondsBeforePause;
    return _secondsBeforePause + std::chrono::duration<double>(steady_clock::now() - *_runningSince).count();
}

void LiveVideo::onRetire() {
    _voice.reset();
    VideoPlayback::onRetire();
}

} // namespace tindravel
