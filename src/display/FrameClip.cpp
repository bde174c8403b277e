/*
 * Moves a playhead, counted in frames, and changes the texture when the whole frame under it
 * changes. Playing, completion and the picture shown all follow from that one number.
 */
#include "display/FrameClip.h"

#include <algorithm>
#include <stdexcept>

namespace tindravel {

FrameClip::FrameClip(std::vector<Texture> frames, double framesPerSecond)
    : fps(framesPerSecond), _frames(std::move(frames)) {
    if (_frames.empty())
        throw std::invalid_argument("a clip needs at least one frame");
    setTexture(_frames.front());
}

void FrameClip::onRetire() {
    leaveClock();
    DisplayImage::onRetire();
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

void FrameClip::restart() {
    setCurrentFrame(0);
    play();
}

void FrameClip::setCurrentFrame(int frame) {
    _playhead = std::clamp(frame, 0, frameCount() - 1);
    showPlayhead();
}

void FrameClip::advanceTime(double seconds) {
    if (!isPlaying())
        return;
    _playhead += seconds * fps;
    // A sum of fractions can end a hair below a whole number, which the cast in showPlayhead would
    // cut to the frame before.
    if (const double nearest = std::round(_playhead); std::abs(_playhead - nearest) < TIME_TOLERANCE)
        _playhead = nearest;
    if (loop && _playhead >= frameCount())
        _playhead = std::fmod(_playhead, frameCount());
    showPlayhead();
    if (isComplete())
        dispatchEvent(COMPLETE);
}

void FrameClip::showPlayhead() {
    // A complete clip's playhead lies past the last index: with 4 frames, 4.2 still shows frame 3.
    const int frame = std::min(static_cast<int>(_playhead), frameCount() - 1);
    if (std::exchange(_currentFrame, frame) != frame)
        setTexture(_frames[frame]);
}

} // namespace tindravel
