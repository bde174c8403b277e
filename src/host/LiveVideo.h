// A video with its sound. Its pictures follow real time, as the speakers do, and not the game's clock,
// which gives up time after a stall and would leave them behind the sound.
#pragma once

#include <chrono>
#include <future>

#include "audio/AudioOutput.h"
#include "host/VideoFile.h"
#include "host/VideoPlayback.h"

namespace tindravel {

class Speakers;

class LiveVideo : public VideoPlayback {
public:
    /// `accelerated` is what the plane will report.
    LiveVideo(const std::string& path, Speakers& speakers, bool accelerated);

    void setPaused(bool paused);

private:
    struct Opened {
        std::unique_ptr<VideoFile> pictures;
        Samples sound;
    };

    VideoFile* file() override { return _pictures.get(); }
    double secondsPlayed() const override;
    void onRetire() override;
    void poll();
    void begin();

    Speakers& _speakers;
    std::future<Opened> _opening;
    std::unique_ptr<VideoFile> _pictures;
    std::unique_ptr<SoundClip> _sound;
    std::unique_ptr<Voice> _voice;
    double _secondsBeforePause = 0;
    std::optional<std::chrono::steady_clock::time_point> _runningSince;
};

} // namespace tindravel
