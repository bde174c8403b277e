// The picture side of a video that plays. The hardware plane is a YUV texture beneath the game's
// display; the software fallback is a converted picture above it. A subclass keeps the time.
#pragma once

#include <memory>
#include <string>

#include "runtime/Device.h"

struct SDL_Renderer;

namespace tindravel {

struct VideoFrame;

class VideoPlayback : public VideoStream {
public:
    explicit VideoPlayback(std::string path);
    ~VideoPlayback() override;

    void showOnPlane(const Rect& viewport) override { show(viewport, true); }
    void showInSoftware(const Rect& viewport) override { show(viewport, false); }
    bool isOnPlane() const { return _onPlane; }

    void draw(SDL_Renderer* renderer);
    /// Before the renderer goes, and after it has lost its contents.
    void forgetTexture();

    const std::string path;

protected:
    struct Shown {
        /// Null while there is nothing to show.
        const VideoFrame* frame = nullptr;
        /// It differs from the one shown before.
        bool isNew = false;
    };

    /// The picture for now. May throw as VideoFile does.
    virtual Shown pictureNow() = 0;

    /// Reports the file; nothing is drawn from then on, and the playback finishes between frames.
    void fail(std::string_view why);
    bool hasFailed() const { return _failed; }
    void onRetire() override { forgetTexture(); }

private:
    struct Canvas;

    void show(const Rect& viewport, bool onPlane);

    Rect _viewport;
    bool _onPlane = false;
    bool _failed = false;
    std::unique_ptr<Canvas> _canvas;
};

} // namespace tindravel
