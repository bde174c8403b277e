/*
 * A worker thread opens the film, queues its first picture and then decodes ahead while the queue
 * has room; the game's thread takes pictures out through takeDue(). What the two share lies under
 * `_mutex`: the queue, the progress, and the clock time that takeDue() leaves for the worker to
 * judge lateness by. Unless stopped, the worker ends by setting Ended or Failed, and pictures
 * still queued can be taken after that.
 */
#include "host/video/VideoDecoder.h"

#include "host/pictures/Background.h"

namespace tindravel {

VideoDecoder::VideoDecoder(std::string path, std::chrono::milliseconds extraTimePerPicture)
    : _extraTimePerPicture(extraTimePerPicture),
      _thread([this, path = std::move(path)](const std::stop_token& stop) { decode(path, stop); }) {}

VideoDecoder::Progress VideoDecoder::progress() const {
    const std::scoped_lock lock(_mutex);
    return _progress;
}

// Pops everything due and returns the last of it: with pictures at 1.00, 1.04 and 1.08 queued and
// 1.05 asked for, 1.04 comes back and 1.00 is dropped.
std::optional<VideoDecoder::Picture> VideoDecoder::takeDue(double seconds) {
    const std::scoped_lock lock(_mutex);
    _clockSeconds = seconds;
    std::optional<Picture> due;
    // The first picture shows from the start, whatever its time.
    for (; !_pictures.empty() && (_pictures.front().seconds <= seconds || !_hasGiven);
         _pictures.pop_front()) {
        due = std::move(_pictures.front());
        _hasGiven = true;
    }
    if (due)
        _roomMade.notify_one();
    return due;
}

void VideoDecoder::decode(const std::string& path, const std::stop_token& stop) {
    const SdlThreadCleanup cleanup;
    try {
        VideoFile file(path);
        {
            const std::scoped_lock lock(_mutex);
            _progress.promisedSeconds = file.seconds();
        }
        // VideoFile's constructor has already taken the first picture; decodeFrom() begins with
        // the one after it.
        give(file);
        decodeFrom(file, stop);
    } catch (const std::runtime_error& error) {
        finish(State::Failed, 0, error.what());
    }
}

void VideoDecoder::decodeFrom(VideoFile& file, const std::stop_token& stop) {
    for (bool isBehind = false;;) {
        {
            std::unique_lock lock(_mutex);
            if (!_roomMade.wait(lock, stop, [this] { return _pictures.size() < PICTURES_AHEAD; }))
                return;
        }
        file.skipUnreferenced(isBehind);
        const auto began = std::chrono::steady_clock::now();
        // When advance() throws, the refused picture is still the next one, so nextSeconds() gives
        // the time it would have shown at, and the film ends there.
        try {
            if (!file.advance())
                break;
        } catch (const std::runtime_error& error) {
            // Where a picture cannot be shown, the file is taken to end.
            finish(State::Ended, file.nextSeconds(), error.what());
            return;
        }
        std::this_thread::sleep_for(_extraTimePerPicture);
        const double tookSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        // With the clock at 2.00, 0.06 s spent and the next picture due at 2.04, the decoder
        // counts as behind (2.06 > 2.04), yet this picture is still given, as 2.00 comes before
        // 2.04.
        double clockSeconds = 0;
        {
            const std::scoped_lock lock(_mutex);
            clockSeconds = _clockSeconds;
        }
        // Had the next picture taken as long, it would be late too.
        isBehind = file.hasNext() && clockSeconds + tookSeconds > file.nextSeconds();
        // A late picture still shows until its successor is due; the last one always shows.
        if (!file.hasNext() || clockSeconds < file.nextSeconds())
            give(file);
    }
    finish(State::Ended, file.nextSeconds(), "");
}

void VideoDecoder::give(const VideoFile& file) {
    Picture picture{file.frameSeconds(), file.frame()};
    const std::scoped_lock lock(_mutex);
    _pictures.push_back(std::move(picture));
    if (_progress.state == State::Opening)
        _progress.state = State::Decoding;
}

void VideoDecoder::finish(State state, double endSeconds, std::string why) {
    const std::scoped_lock lock(_mutex);
    _progress.state = state;
    _progress.endSeconds = endSeconds;
    _progress.why = std::move(why);
}

} // namespace tindravel
