// Decodes an MP4 file: its pictures one by one, and its sound all at once. Times are seconds from the
// start. What cannot be read throws std::runtime_error saying why. A file that is cut short, or
// damaged from some point on, simply ends where its readable part does.
#pragma once

#include <memory>

#include "host/sound/Samples.h"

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
    /// Reads up to the first picture.
    explicit VideoFile(const std::string& path);
    ~VideoFile();

    /// As the header has it, which may promise more than the file holds.
    double seconds() const;

    /// The picture read last, and the time from which it shows.
    const VideoFrame& frame() const { return _frame; }
    double frameSeconds() const { return _frameSeconds; }
    /// Where the next picture takes over from it; after the last one, where the pictures end.
    double nextSeconds() const;
    bool hasNext() const { return _hasNext; }

    /// Moves on to the next picture; false after the last one.
    bool advance();
    /// Moves on to the picture that shows at that time; false if that is still the same one.
    bool advanceTo(double seconds);
    /// While on, the pictures that no other is built from are left out, to catch up.
    void skipUnreferenced(bool skipping);

private:
    void takeFrame();

    std::unique_ptr<VideoTrack> _track;
    bool _hasNext; ///< The track holds a decoded picture whose time has not come.
    VideoFrame _frame;
    double _frameSeconds = 0;
};

/// Empty for a silent film. Sound that breaks off before its header's end is faded out, not cut.
Samples decodeVideoSound(const std::string& path);

} // namespace tindravel
