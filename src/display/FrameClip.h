// A picture that runs through frames. A new clip loops and is playing, but moves only while it is on
// the animation clock or somebody calls advanceTime.
#pragma once

#include <vector>

#include "display/Animatable.h"
#include "display/DisplayImage.h"

namespace tindravel {

class FrameClip : public DisplayImage, public Animatable {
public:
    /// Sent when a clip that does not loop has shown its last frame for a frame's time. It rests there.
    static constexpr std::string_view COMPLETE = "complete";

    /// Throws std::invalid_argument without frames.
    explicit FrameClip(std::vector<Texture> frames, double framesPerSecond = 12);

    /// Goes on from where it is; a complete clip needs restart.
    void play() { _playing = true; }
    void pause() { _playing = false; }
    /// Pauses on the first frame.
    void stop();
    /// Plays from the first frame.
    void restart();

    bool isPlaying() const { return _playing && !isComplete(); }
    bool isComplete() const { return !loop && _playhead >= frameCount(); }
    int frameCount() const { return static_cast<int>(_frames.size()); }
    /// From 0.
    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);

    void advanceTime(double seconds) override;

    double fps;
    bool loop = true;

protected:
    void onRetire() override;

private:
    void showPlayhead();

    std::vector<Texture> _frames;
    double _playhead = 0; ///< In frames.
    int _currentFrame = 0;
    bool _playing = true;
};

} // namespace tindravel
