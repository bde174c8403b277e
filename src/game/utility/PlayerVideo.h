// Plays one video file across the screen's width, on the device's video plane where that works and in
// software otherwise. It sends "fineVideo" when the file has ended.
#pragma once

#include "runtime/Device.h"
#include "runtime/EventSource.h"

namespace tindravel {

class PlayerVideo : public EventSource {
public:
    /// The path is a full one, or lies below the application folder.
    void playVideo(const std::string& path);
    void stopVideo() { _stream.reset(); }

    /// In screen pixels. On a screen wider than the video, its top and bottom are cut alike.
    static Rect pictureRectangle();

private:
    Owned<VideoStream> _stream;
};

} // namespace tindravel
