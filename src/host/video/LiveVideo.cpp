#include "host/video/LiveVideo.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/pictures/Background.h"
#include "host/sound/Speakers.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

/// A picture is taken this early, so that it shows on time on average between two frames of the
/// screen (at 60 a second).
constexpr double HALF_A_SCREEN_FRAME_SECONDS = 0.5 / 60;
/// A file that ends sooner than this before its header's length is reported.
constexpr double SHORT_BY_SECONDS_REPORTED = 0.25;

} // namespace

LiveVideo::LiveVideo(const std::string& path, Speakers& speakers, bool accelerated,
                     std::chrono::milliseconds extraTimePerPicture)
    : VideoPlayback(path), _speakers(speakers),
      _pictures(std::make_unique<VideoDecoder>(path, extraTimePerPicture)),
      _decodingSound(inBackground([path] { return decodeVideoSound(path); })) {
    runtime().clock.after(0, *this, [this, accelerated] { renderStateReported.dispatch(accelerated); });
    runtime().clock.after(0, *this, [this] { poll(); });
}

LiveVideo::~LiveVideo() = default;

void LiveVideo::poll() {
    const VideoDecoder::Progress progress = _pictures->progress();
    if (progress.state == VideoDecoder::State::Failed) {
        fail(progress.why);
        return;
    }
    // The clock waits for the first picture and the whole sound, and starts with the sound.
    if (_phase == Phase::Opening && progress.state != VideoDecoder::State::Opening && isDone(_decodingSound))
        begin();
    if (hasFailed())
        return;
    // Also where nothing is drawn, so that the decoder never waits for the end to be seen.
    takeDuePicture();
    if (_phase == Phase::Playing && progress.state == VideoDecoder::State::Ended &&
        _clock.seconds() >= std::max(progress.endSeconds, _soundSeconds))
        end(progress);
    else
        runtime().clock.after(0, *this, [this] { poll(); });
}

void LiveVideo::begin() {
    try {
        _sound = _decodingSound.get();
    } catch (const std::runtime_error& error) {
        fail(error.what());
        return;
    }
    _soundSeconds = static_cast<double>(_sound.size()) / (SAMPLE_RATE * CHANNELS);
    _phase = Phase::Playing;
    if (!_isPaused)
        startClock();
}

void LiveVideo::startClock() {
    _voice = _speakers.playTimed(std::exchange(_sound, {}), 1);
    _clock.start(_voice.get(), _soundSeconds);
    _hasStarted = true;
}

void LiveVideo::end(const VideoDecoder::Progress& progress) {
    _phase = Phase::Ended;
    const double endSeconds = std::max(progress.endSeconds, _soundSeconds);
    if (endSeconds < progress.promisedSeconds - SHORT_BY_SECONDS_REPORTED || !progress.why.empty())
        reportError(fmt::format("{}: the file ends at {:.1f} s of its {:.1f} s{}", path, endSeconds,
                                progress.promisedSeconds, progress.why.empty() ? "" : ": " + progress.why));
    finished.dispatch();
}

void LiveVideo::takeDuePicture() {
    if (_phase != Phase::Playing)
        return;
    if (std::optional<VideoDecoder::Picture> due =
            _pictures->takeDue(_clock.seconds() + HALF_A_SCREEN_FRAME_SECONDS)) {
        _shown = std::move(due->frame);
        _isShownNew = true;
    }
}

VideoPlayback::Shown LiveVideo::pictureNow() {
    takeDuePicture();
    return {_shown ? &*_shown : nullptr, std::exchange(_isShownNew, false)};
}

void LiveVideo::setPaused(bool paused) {
    _isPaused = paused;
    _clock.setPaused(paused);
    if (_voice)
        _voice->setPaused(paused);
    else if (_phase == Phase::Playing && !paused && !_hasStarted)
        startClock();
}

void LiveVideo::onRetire() {
    _voice.reset();
    _pictures.reset();
    _shown.reset();
    VideoPlayback::onRetire();
}

} // namespace tindravel
