/*
 * Makes pictures for their owners and keeps only a watch on each, so that it can work on them
 * together without keeping them alive. `endFrame` counts the frames by which unseen textures are
 * released, `uploadUntil` spends spare time on decoded strips, and `setRenderer` has the pictures
 * forget what the old renderer held. A watch tests false once its picture is gone, so each loop
 * checks it before use.
 */
#include "host/pictures/PictureLoader.h"

#include "host/pictures/Picture.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <thread>

#include <SDL_opengl.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tindravel {

namespace {

/// Five seconds at 60 frames a second.
constexpr int UNSEEN_FRAMES = 300;

/// SDL's own software renderer, or OpenGL as Mesa draws it on the processor.
bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0)
        return true;
    // SDL's desktop and ES renderers for OpenGL both have this in their names. For other renderers
    // there is no `GL_RENDERER` to ask, and they count as hardware.
    if (std::string_view(info.name).find("opengl") == std::string_view::npos)
        return false;
    // The renderer's context is the current one.
    const auto getString =
        reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name)
        return false;
    const std::string_view drawer(reinterpret_cast<const char*>(name));
    // Searched for as a part of the text, since the driver may put versions and other details
    // around the name.
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer"},
                               [&](const char* software) { return drawer.find(software) != drawer.npos; });
}

} // namespace

Owned<TexturePage> PictureLoader::loadFile(const std::string& path) {
    return load(path, {}, readPictureSize(path), _decoding);
}

// Passes over the loader's own `_decoding`: no thread is started here, and unless it is prefetched
// the picture is decoded by the first `texture` call that has a renderer.
Owned<TexturePage> PictureLoader::loadFileWhenDrawn(const std::string& path) {
    return load(path, {}, readPictureSize(path), Decoding::WhenDrawn);
}

Owned<TexturePage> PictureLoader::loadBytes(const std::string& path, std::string_view bytes) {
    return load(path, bytes, readPictureSize(path, bytes), _decoding);
}

// Made when a background decoding first asks for it. Until then `uploadUntil` sees null and knows
// that no strips can arrive.
const std::shared_ptr<StripSignal>& PictureLoader::stripsArrived() {
    if (!_stripsArrived)
        _stripsArrived = std::make_shared<StripSignal>();
    return _stripsArrived;
}

void PictureLoader::endFrame() {
    ++_frame;
    _hasGivenBack = false; // A frame that has been shown lets go of what it no longer draws.
    for (const Watch<Picture>& picture : _pictures)
        if (picture)
            picture->releaseIfUnseenFor(UNSEEN_FRAMES);
}

Owned<TexturePage> PictureLoader::load(const std::string& path, std::string_view bytes, PictureSize size,
                                       Decoding decoding) {
    Owned<Picture> picture = makeOwned<Picture>(*this, path, bytes, size);
    if (decoding == Decoding::InBackground)
        picture->prefetch();
    // Drops the watches of pictures that are gone, so the list does not grow with every picture
    // ever loaded.
    std::erase_if(_pictures, [](const Watch<Picture>& known) { return !known; });
    _pictures.emplace_back(picture.get());
    return picture;
}

void PictureLoader::letGoOfGivenBack() {
    // Clears the mark as it reads it, so a further call does nothing until another texture has
    // been given back.
    if (!std::exchange(_hasGivenBack, false))
        return;
    if (!_nothing) {
        _nothing.reset(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
        constexpr std::uint32_t CLEAR = 0;
        if (!_nothing || SDL_UpdateTexture(_nothing.get(), nullptr, &CLEAR, sizeof CLEAR) != 0)
            return;
        SDL_SetTextureBlendMode(_nothing.get(), SDL_BLENDMODE_BLEND);
    }
    // Between frames, and clear: nothing shows of it. Reading a pixel waits until the driver has drawn it.
    const SDL_Rect pixel{0, 0, 1, 1};
    // The value is not used: the pixel is read for the sake of the wait.
    std::uint32_t read = 0;
    SDL_RenderCopy(_renderer, _nothing.get(), nullptr, &pixel);
    SDL_RenderReadPixels(_renderer, &pixel, SDL_PIXELFORMAT_RGBA32, &read, sizeof read);
#ifdef __GLIBC__
    // And the allocator gives back the pages that the last screen's strips, files and objects left free.
    malloc_trim(0);
#endif
}

void PictureLoader::setRenderer(SDL_Renderer* renderer) {
    for (const Watch<Picture>& picture : _pictures)
        if (picture)
            picture->forgetTextures();
    // The loop above may have noted textures as given back. They belonged to the old renderer, so
    // the new one has nothing to let go of.
    _hasGivenBack = false;
    // This texture too belongs to the old renderer; `letGoOfGivenBack` makes another when it needs
    // one.
    _nothing.reset();
    _renderer = renderer;
    _drawsInSoftware = renderer && drawsInSoftware(renderer);
}

void PictureLoader::uploadUntil(std::chrono::steady_clock::time_point deadline) {
    // Sleeps the time away, so the caller gets control back at the deadline whether or not there
    // was anything to upload.
    if (!_stripsArrived || !_renderer) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    for (;;) {
        {
            std::unique_lock hold(_stripsArrived->lock);
            // The deadline limits only the waiting: if strips have arrived, the predicate holds
            // and they are uploaded even when it has passed.
            if (!_stripsArrived->wake.wait_until(hold, deadline, [this] { return _stripsArrived->arrived; }))
                return;
            // Cleared before the uploads and under the lock. A strip that arrives during them sets
            // it again and is taken in the next round; cleared afterwards, that signal would be
            // lost. The lock is released before uploading, so decoders can go on signalling.
            _stripsArrived->arrived = false;
        }
        for (const Watch<Picture>& picture : _pictures)
            if (picture)
                picture->uploadArrivals();
    }
}

std::vector<PictureLoader::HeldPicture> PictureLoader::heldPictures() const {
    std::vector<HeldPicture> held;
    // A picture not yet decoded, or given back, holds no bytes and is left out.
    for (const Watch<Picture>& picture : _pictures)
        if (picture && picture->heldBytes() > 0)
            held.push_back({picture->source, picture->width, picture->height, picture->heldBytes()});
    return held;
}

} // namespace tindravel
