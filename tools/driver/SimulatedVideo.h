// A video that lasts its real length on the game's clock. Nothing is decoded unless it is drawn.
#pragma once

#include "host/video/VideoPlayback.h"
#include "runtime/Clock.h"

namespace tindravel {

class VideoFile;

class SimulatedVideo : public VideoPlayback {
public:
    explicit SimulatedVideo(const std::string& path);
    ~SimulatedVideo() override;

private:
    Shown pictureNow() override;

    ClockTime _start;
    std::unique_ptr<VideoFile> _file;
};

} // namespace tindravel
