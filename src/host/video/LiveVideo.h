// A video with its sound. Its pictures are decoded on a thread of their own and keep to the sound as
// the listener hears it: the sound card's pace is not quite the system clock's, and the game's clock
// gives up time after a stall. A file that ends before its header says it should, or breaks off, ends
// there as if it were complete, with a line that says so.
#pragma once

#include <future>
#include <memory>
#include <optional>

#include "host/sound/Samples.h"
#include "host/video/VideoClock.h"
#include "host/video/VideoDecoder.h"
#include "host/video/VideoPlayback.h"

namespace tindravel {

class Speakers;
class TimedVoice;

class LiveVideo : public VideoPlayback {
public:
    /// `accelerated` is what the plane will report. `extraTimePerPicture` slows the decoder down on
    /// purpose.
    LiveVideo(const std::string& path, Speakers& speakers, bool accelerated,
              std::chrono::milliseconds extraTimePerPicture = {});
    ~LiveVideo() override;

    void setPaused(bool paused);

private:
    enum class Phase { Opening, Playing, Ended };

    Shown pictureNow() override;
    void takeDuePicture();
    void onRetire() override;
    void poll();
    void begin();
    /// With the sound, once the video is open and the game has focus.
    void startClock();
    void end(const VideoDecoder::Progress& progress);

    Speakers& _speakers;
    std::unique_ptr<VideoDecoder> _pictures;
    std::future<Samples> _decodingSound;
    Samples _sound; ///< Until it plays.
    double _soundSeconds = 0;
    std::unique_ptr<TimedVoice> _voice;
    VideoClock _clock;
    std::optional<VideoFrame> _shown;
    bool _isShownNew = false;
    Phase _phase = Phase::Opening;
    bool _isPaused = false;
    bool _hasStarted = false;
};

} // namespace tindravel
