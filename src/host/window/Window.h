// The window and its GPU renderer, which shows the device's screen. While it exists, the loader's
// pictures are its textures.
#pragma once

#include <vector>

#include "display/DrawList.h"
#include "host/Sdl.h"
#include "runtime/Device.h"

namespace tindravel {

class DrawList;
struct DrawBatch;
class PictureLoader;
class VideoPlayback;

class Window {
public:
    enum class Kind {
        Shown,
        Offscreen, ///< Of exactly the screen's size; needs no display.
    };

    /// Throws FatalError when it cannot be opened.
    Window(ScreenSize screen, PictureLoader& pictures, Kind kind);
    ~Window();

    /// In points, as mouse events count. On a high-density display there are more pixels.
    ScreenSize size() const;
    bool isAccelerated() const;
    /// To be the parent of a message window.
    SDL_Window* sdlWindow() const { return _window.get(); }

    /// Draws a frame; `video` may be null.
    void draw(const DrawList& list, VideoPlayback* video);
    void present();
    /// What has been drawn and not yet presented, as bytes of red, green and blue.
    SdlSurface readPixels() const;
    [[nodiscard]] bool savePng(const std::string& path) const;
    /// After the GPU has lost its contents.
    void restoreTextures();

private:
    ScreenSize pixelSize() const;
    void setIcon();
    void beginFrame();
    void drawBatch(const DrawList& list, const DrawBatch& batch);

    ScreenSize _screen;
    PictureLoader& _pictures;
    SdlSubsystem _video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> _window;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> _renderer;
};

} // namespace tindravel
