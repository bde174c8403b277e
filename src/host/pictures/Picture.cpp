/*
 * Brings a picture into one texture strip by strip, either from a decoding begun earlier or, if
 * there is none, on the calling thread when `texture` is asked for. Both ways end in
 * `uploadStrip`, which makes the texture if it is not there yet. While `_decoding` is set strips
 * may still be missing, so a texture alone does not mean that the picture is complete.
 */
#include "host/pictures/Picture.h"

#include "host/pictures/PictureLoader.h"
#include "host/pictures/PictureStrips.h"

namespace tindravel {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

} // namespace

Picture::Picture(PictureLoader& loader, const std::string& path, std::string_view bytes, PictureSize size)
    : TexturePage(path, size.width, size.height), _loader(loader), _bytes(bytes) {}

Picture::~Picture() {
    if (_texture)
        _loader.noteGivenBack();
}

void Picture::decodeInBackground() {
    // Until there is a renderer, nothing takes the strips: those decoded while the window opens are held.
    _decoding.emplace(source, _bytes, _loader.stripsArrived(), !_loader.renderer());
    _hasUploaded = false;
}

bool Picture::isReady() {
    if (!_decoding)
        return true;
    // Without a renderer no strip can be uploaded, so a picture being decoded is not ready,
    // however far the decoder has come.
    if (!_loader.renderer())
        return false;
    if (_decoding->takeArrived(uploader())) {
        _decoding->finish();
        _decoding.reset();
    }
    return !_decoding;
}

void Picture::uploadArrivals() {
    if (_decoding && _loader.renderer())
        _decoding->takeArrived(uploader());
}

StripDecoding::Upload Picture::uploader() {
    return
        [this](int firstRow, int rows, const std::uint8_t* pixels) { uploadStrip(firstRow, rows, pixels); };
}

void Picture::makeTexture() {
    if (_texture || !_loader.renderer())
        return;
    // Done before the new texture is asked for, so that those given back need not take up memory
    // beside it.
    _loader.letGoOfGivenBack();
    _texture.reset(SDL_CreateTexture(_loader.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     width, height));
    if (!_texture)
        throwSdlError(source + ": cannot make a texture");
}

void Picture::uploadStrip(int firstRow, int rows, const void* pixels) {
    makeTexture();
    _hasUploaded = true;
    const SDL_Rect strip{0, firstRow, width, rows};
    if (SDL_UpdateTexture(_texture.get(), &strip, pixels, width * BYTES_PER_PIXEL) != 0)
        throwSdlError(source + ": cannot make a texture");
}

void Picture::prefetch() {
    if (_texture || _decoding || !_loader.decodesInBackground())
        return;
    decodeInBackground();
    makeTexture();
}

void Picture::releaseIfUnseenFor(int frames) {
    // A texture that was prefetched but not yet drawn has -1 here and is kept. With `frames` at
    // 300, one last drawn in frame 1000 is given back in frame 1301.
    if (_texture && !_decoding && _lastDrawnFrame >= 0 && _loader.frame() - _lastDrawnFrame > frames)
        giveBack();
}

void Picture::waitUntilReady() {
    if (_decoding && _loader.renderer()) {
        _decoding->takeAll(uploader());
        _decoding.reset();
    }
}

SDL_Texture* Picture::texture() {
    if (!_loader.renderer())
        return nullptr;
    _lastDrawnFrame = _loader.frame();
    // A picture whose texture was given back takes the second branch: it is decoded in full before
    // this returns.
    if (_decoding)
        waitUntilReady();
    else if (!_texture)
        decodeInStrips(source, _bytes, [this](const PictureStrip& strip) {
            uploadStrip(strip.firstRow, strip.rows, strip.pixels.data());
        });
    return _texture.get();
}

SDL_Texture* Picture::filteredPart(const SDL_Rect& part, const ColorAdjustFilter& filter) {
    return _loader.renderer() ? _filteredParts.texture(*_loader.renderer(), source, _bytes, part, filter)
                              : nullptr;
}

void Picture::giveBack() {
    // What is being decoded would go to a texture that nothing is to show.
    _decoding.reset();
    // `_decoding` must be empty by now, or `forgetTextures` could start it again.
    forgetTextures();
    _lastDrawnFrame = -1;
    // Not only before a new texture: a level makes those of its sheets before it gives back the last
    // level's.
    _loader.letGoOfGivenBack();
}

void Picture::forgetTextures() {
    if (_texture)
        _loader.noteGivenBack();
    _filteredParts.clear();
    _texture.reset();
    // Strips that went to the old texture are lost with it: decode them again.
    if (_decoding && _hasUploaded)
        decodeInBackground();
    _hasUploaded = false;
}

std::size_t Picture::heldBytes() const {
    // The cast comes first so that the product is not computed in `int`. A texture of 2048 by 1024
    // counts as 8 MiB.
    std::size_t bytes = _texture ? static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL : 0;
    bytes += _filteredParts.bytes();
    if (_decoding)
        bytes += _decoding->bytesWaiting();
    return bytes;
}

} // namespace tindravel
