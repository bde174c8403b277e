/*
 * Opens a video stream on the device, forwards its end as an event, and picks the way to show it.
 */
#include "game/utility/PlayerVideo.h"

#include "game/utility/HandleScale.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr int VIDEO_WIDTH = 1280;
constexpr int VIDEO_HEIGHT = 720;

} // namespace

void PlayerVideo::playVideo(const std::string& path) {
    Device& device = runtime().device;
    _stream = device.openVideo(path.starts_with('/') ? path : runtime().applicationFile(path));
    _stream->finished.add(*this, [this] { dispatchEvent("fineVideo"); });
    if (!device.hasVideoPlane()) {
        _stream->showInSoftware(pictureRectangle());
        return;
    }
    // Having a plane is not enough: the stream goes there only once it reports accelerated
    // rendering.
    _stream->renderStateReported.addOnce(*this, [stream = _stream.get()](bool accelerated) {
        if (accelerated)
            stream->showOnPlane(pictureRectangle());
        else
            stream->showInSoftware(pictureRectangle());
    });
}

Rect PlayerVideo::pictureRectangle() {
    // Multiplying first matters in int, where 720 / 1280 would be 0. A 1280 by 800 screen gives
    // height 720 and top 40; 2000 by 900 gives 1125 and -112.
    const int height = HandleScale::SCREEN_WIDTH * VIDEO_HEIGHT / VIDEO_WIDTH;
    const int top = (HandleScale::SCREEN_HEIGHT - height) / 2;
    return {0, static_cast<double>(top), static_cast<double>(HandleScale::SCREEN_WIDTH),
            static_cast<double>(height)};
}

} // namespace tindravel
