// Owning handles for SDL's objects, and its failures as FatalError.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "runtime/Diagnostics.h"

namespace tindravel {

template <auto release>
struct SdlRelease {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using SdlPointer = std::unique_ptr<T, SdlRelease<release>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
    throw FatalError(what + ": " + SDL_GetError());
}

/// Keeps one of SDL's subsystems running, if it starts at all.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _flag(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() { SDL_QuitSubSystem(_flag); }

    explicit operator bool() const { return _flag != 0; }

private:
    Uint32 _flag;
};

/// SDL has one mode of converting YUV to RGB, for all textures: the GL renderer reads it when a texture is
/// made, the GLES2 renderer each time it draws one. Only a video's pictures are YUV. The mode is left at
/// the full range of JPEG but while one of these sets the video's own; what is drawn before it and during
/// it is sent on to the GPU, each under its own mode.
class YuvConversionMode {
public:
    static constexpr SDL_YUV_CONVERSION_MODE PICTURES = SDL_YUV_CONVERSION_JPEG;

    YuvConversionMode(SDL_Renderer* renderer, SDL_YUV_CONVERSION_MODE mode) : _renderer(renderer) {
        SDL_RenderFlush(_renderer);
        SDL_SetYUVConversionMode(mode);
    }
    YuvConversionMode(const YuvConversionMode&) = delete;
    YuvConversionMode& operator=(const YuvConversionMode&) = delete;
    ~YuvConversionMode() {
        SDL_RenderFlush(_renderer);
        SDL_SetYUVConversionMode(PICTURES);
    }

private:
    SDL_Renderer* _renderer;
};

} // namespace tindravel
