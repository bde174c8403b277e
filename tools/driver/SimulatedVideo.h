// A video that lasts its real length on the game's clock. Nothing is decoded unless it is drawn.
#pragma once

#include "host/VideoPlayback.h"
#include "runtime/Clock.h"

namespace tindravel {

class SimulatedVideo : public VideoPlayback {
public:
    explicit SimulatedVideo(const std::string& path);
    ~SimulatedVideo() override;

private:
    VideoFile* file() override;
    double secondsPlayed() const override;

    ClockTime _start;
    std::unique_ptr<VideoFile> _file;
};

} // namespace tindravel
