/*
 * Asks the subclass at each draw for the picture of the moment and copies it, stretched to the
 * viewport, from one streaming texture. That texture is made at the first draw after show or
 * forgetTexture and refilled only when the picture is new. A std::runtime_error on the way ends
 * the playback: the file is reported, later draws do nothing, and finished is dispatched through
 * the clock.
 */
#include "host/video/VideoPlayback.h"

#include <optional>

#include "host/Sdl.h"
#include "host/video/VideoFile.h"
#include "runtime/Runtime.h"

namespace tindravel {

struct VideoPlayback::Canvas {
    Canvas(SDL_Renderer* renderer, const VideoFrame& frame, bool isYuv) : isYuv(isYuv) {
        texture.reset(SDL_CreateTexture(renderer, isYuv ? SDL_PIXELFORMAT_IYUV : SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height));
        if (!texture)
            throwSdlError("no texture");
        fill(frame);
    }

    void fill(const VideoFrame& frame) const {
        void* pixels = nullptr;
        int pitch = 0;
        if (isYuv) {
            // The pitch is that of the Y plane. SDL derives the chroma pitch from it and expects U
            // and V right behind, so the planes must stay without padding.
            SDL_UpdateTexture(texture.get(), nullptr, frame.planes.data(), frame.width);
        } else if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0) {
            // The locked pixels have a row pitch of their own, which may exceed four bytes per
            // pixel. If the lock fails, the texture keeps what it had.
            SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_IYUV, frame.planes.data(),
                              frame.width, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
            SDL_UnlockTexture(texture.get());
        }
    }

    bool isYuv;
    SdlTexture texture;
};

VideoPlayback::VideoPlayback(std::string path) : path(std::move(path)) {}

VideoPlayback::~VideoPlayback() = default;

void VideoPlayback::show(const Rect& viewport, bool onPlane) {
    _viewport = viewport;
    _onPlane = onPlane;
    // The pixel format depends on onPlane, so the texture cannot be kept; the next draw makes one
    // from the current picture, new or not.
    forgetTexture();
}

void VideoPlayback::forgetTexture() {
    _canvas.reset();
}

void VideoPlayback::fail(std::string_view why) {
    reportError(path + ": cannot play this video: " + std::string(why));
    _failed = true;
    // Rather than a black and silent screen, the game goes on to what follows the video.
    runtime().clock.after(0, *this, [this] { finished.dispatch(); });
}

void VideoPlayback::draw(SDL_Renderer* renderer) {
    if (_failed)
        return;
    // Declared outside the try so that it still exists at the copy below: a software picture is
    // converted while the canvas is filled, a YUV texture only when it is rendered.
    std::optional<YuvConversionMode> mode;
    try {
        const Shown shown = pictureNow();
        if (!shown.frame)
            return;
        mode.emplace(renderer, shown.frame->isBt709 ? SDL_YUV_CONVERSION_BT709 : SDL_YUV_CONVERSION_BT601);
        if (!_canvas)
            _canvas = std::make_unique<Canvas>(renderer, *shown.frame, _onPlane);
        else if (shown.isNew)
            _canvas->fill(*shown.frame);
    } catch (const std::runtime_error& error) {
        fail(error.what());
        return;
    }
    const SDL_FRect place{static_cast<float>(_viewport.x), static_cast<float>(_viewport.y),
                          static_cast<float>(_viewport.width), static_cast<float>(_viewport.height)};
    SDL_RenderCopyF(renderer, _canvas->texture.get(), nullptr, &place);
}

} // namespace tindravel
