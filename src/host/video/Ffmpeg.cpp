#include "host/video/Ffmpeg.h"

#include <stdexcept>

#include <SDL.h>

namespace tindravel {
namespace {

void* orThrow(void* loaded) {
    if (!loaded)
        throw std::runtime_error(SDL_GetError());
    return loaded;
}

Ffmpeg load() {
    // The version is that of the headers. A name is also looked up in the libraries that this one needs.
    void* library = orThrow(SDL_LoadObject("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)));
    Ffmpeg functions{};
#define LOAD(name)                                                                                           \
    functions.name = reinterpret_cast<decltype(&::name)>(orThrow(SDL_LoadFunction(library, #name)));
    TINDRAVEL_FFMPEG_FUNCTIONS(LOAD)
#undef LOAD
    functions.av_log_set_level(AV_LOG_QUIET);
    return functions;
}

} // namespace

const Ffmpeg& ffmpeg() {
    static const Ffmpeg functions = load();
    return functions;
}

} // namespace tindravel
