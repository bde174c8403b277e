// Decodes an MP4 file: its pictures one by one, and its sound all at once. Times are seconds from the
// start. What cannot be read throws std::runtime_error saying why.
#pragma once

#include <memory>

#include "host/Samples.h"

namespace tindravel {

/// A picture in 4:2:0: the planes Y, U and V follow each other without padding.
struct VideoFrame {
    int width = 0;
    int height = 0;
    bool isBt709 = false; ///< Otherwise its colours are those of BT.601.
    std::vector<std::uint8_t> planes;
};

class VideoTrack;

class VideoFile {
public:
    explicit VideoFile(const std::string& path);
    ~VideoFile();

    double seconds() const;
    /// Moves on to the picture that shows at that time; false if that is still the same one.
    bool advanceTo(double seconds);
    const VideoFrame& frame() const { return _frame; }

private:
    void takeFrame();

    std::unique_ptr<VideoTrack> _track;
    bool _hasNext; ///< The track holds a decoded picture whose time has not come.
    VideoFrame _frame;
};

/// Empty for a silent film.
Samples decodeVideoSound(const std::string& path);

} // namespace tindravel
