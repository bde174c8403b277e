// Decodes a film's pictures on a thread of its own, a few ahead of their time, for the game's thread
// to take between frames. A picture whose successor is due before it is ready is dropped, and while
// it is behind the decoder leaves out the pictures that no other is built from. Times are seconds of
// the film.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "host/video/VideoFile.h"

namespace tindravel {

class VideoDecoder {
public:
    enum class State { Opening, Decoding, Ended, Failed };

    struct Progress {
        State state = State::Opening;
        /// From its header.
        double promisedSeconds = 0;
        /// Once it has ended: where its last picture does.
        double endSeconds = 0;
        /// Why it failed, or why it ended before the end of the file.
        std::string why;
    };

    struct Picture {
        double seconds = 0;
        VideoFrame frame;
    };

    /// `extraTimePerPicture` slows it down on purpose, to show what a busy machine does.
    explicit VideoDecoder(std::string path, std::chrono::milliseconds extraTimePerPicture = {});
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    Progress progress() const;
    /// The latest picture due by that time, if there is one it has not given yet. The time is also
    /// what the decoder drops late pictures by.
    std::optional<Picture> takeDue(double seconds);

private:
    static constexpr std::size_t PICTURES_AHEAD = 3;

    void decode(const std::string& path, const std::stop_token& stop);
    void decodeFrom(VideoFile& file, const std::stop_token& stop);
    void give(const VideoFile& file);
    void finish(State state, double endSeconds, std::string why);

    const std::chrono::milliseconds _extraTimePerPicture;
    mutable std::mutex _mutex;
    std::condition_variable_any _roomMade;
    std::deque<Picture> _pictures;
    Progress _progress;
    double _clockSeconds = 0;
    bool _hasGiven = false;
    /// Last, so that it stops before anything that it uses goes. Destroying it waits for the picture
    /// being decoded.
    std::jthread _thread;
};

} // namespace tindravel
