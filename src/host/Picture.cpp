/*
 * Decodes PNG and JPEG files and keeps them as textures of the loader's renderer. Decoding may run
 * on a background thread, but isReady(), texture() and filteredPart() use the renderer and belong
 * on its own thread. The pixels are let go after the upload, so a filtered part is read back from
 * the GPU, and after forgetTextures() the next texture() decodes the source again.
 */
#include "host/Picture.h"

#include <SDL_image.h>
#include <png.h>

#include "host/Background.h"
#include "host/PictureLoader.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

/// Not through SDL_image, which lets libpng print lines of its own and holds some pictures twice.
SdlSurface decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    SdlSurface pixels;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(image.width), static_cast<int>(image.height), 32, SDL_PIXELFORMAT_RGBA32));
    // Set between the two calls, because the first fills in the file's own format. With this one
    // libpng converts grey, palette and 16-bit pictures to four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    if (pixels && png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr))
        return pixels;
    SDL_SetError("%s", image.message);
    // Lets go of what libpng still holds if the surface could not be made. After a failed read
    // there is nothing left, and the call does nothing.
    png_image_free(&image);
    return nullptr;
}

SdlSurface decodeJpeg(std::string_view bytes) {
    // SDL_image would fill the rest of a file that is cut short with grey, and report nothing.
    constexpr std::string_view START_OF_SCAN = "\xFF\xDA", END_OF_IMAGE = "\xFF\xD9";
    // The search starts at the last scan because a thumbnail in the header can have an end marker
    // of its own. Without any scan rfind() gives npos, and find() from there fails as well.
    if (bytes.find(END_OF_IMAGE, bytes.rfind(START_OF_SCAN)) == bytes.npos) {
        SDL_SetError("it is cut short");
        return nullptr;
    }
    // SDL_image would set its decoder up on first use, which is not safe on several threads at once.
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_JPG);
    // SDL_TRUE has the stream closed whether or not the picture loads.
    const SdlSurface pixels(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return SdlSurface(pixels ? SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

} // namespace

SdlSurface decodePicture(const std::string& path, std::string_view bytes) {
    // Has to live as long as the decoding, since `bytes` may become a view of it. A file that
    // cannot be read leaves both empty, which ends in the FatalError below.
    const std::string fromFile = bytes.empty() ? readFile(path).value_or("") : "";
    if (bytes.empty())
        bytes = fromFile;
    SdlSurface pixels = bytes.starts_with("\x89PNG") ? decodePng(bytes) : decodeJpeg(bytes);
    if (!pixels)
        throwSdlError(path + ": cannot decode this picture");
    return pixels;
}

// The bytes are viewed, not copied. They have to outlive the picture, which reads them again
// whenever its texture has been dropped.
Picture::Picture(const PictureLoader& loader, const std::string& path, std::string_view bytes,
                 PictureSize size)
    : TexturePage(path, size.width, size.height), _loader(loader), _bytes(bytes) {}

void Picture::decodeInBackground() {
    _decoding = inBackground([path = source, bytes = _bytes] { return decodePicture(path, bytes); });
}

// Also does the upload, once the pixels are there and a renderer is set. Taking the result empties
// the future, so a picture that was never sent to the background is ready at once.
bool Picture::isReady() {
    if (isDone(_decoding) && _loader.renderer())
        texture();
    return !_decoding.valid();
}

SDL_Texture* Picture::texture() {
    // A background result can be taken only once; later calls decode afresh on this thread. The
    // surface is freed at the end of this statement.
    if (!_texture)
        _texture = upload(*(_decoding.valid() ? _decoding.get() : decodePicture(source, _bytes)));
    return _texture.get();
}

SdlTexture Picture::upload(const SDL_Surface& pixels) const {
    SdlTexture texture(SDL_CreateTexture(_loader.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.w, pixels.h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch) != 0)
        throwSdlError(source + ": cannot make a texture");
    return texture;
}

SDL_Texture* Picture::filteredPart(const SDL_Rect& part, const ColorAdjustFilter& filter) {
    for (const FilteredPart& made : _filteredParts)
        if (made.filter == filter && SDL_RectEquals(&made.part, &part))
            return made.texture.get();

    const SdlSurface pixels = readBack(part);
    // Covers whole rows: a part of 100 by 40 has a pitch of 400 and gives 16000 bytes.
    filter.apply(
        {static_cast<std::uint8_t*>(pixels->pixels), static_cast<std::size_t>(pixels->pitch) * part.h});
    _filteredParts.push_back({part, filter, upload(*pixels)});
    return _filteredParts.back().texture.get();
}

SdlSurface Picture::readBack(const SDL_Rect& part) {
    SDL_Renderer* renderer = _loader.renderer();
    SDL_Texture* whole = texture();
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    const SdlTexture copy(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, part.w, part.h));
    SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!copy || !pixels || SDL_SetRenderTarget(renderer, copy.get()) != 0)
        throwSdlError(source + ": cannot filter this picture");

    // Without blending the alpha is copied as it is, and nothing of the new target's undefined
    // contents shows through.
    SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, whole, &part, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch);
    // Only after the reading, which takes its pixels from the current target. A caller in the
    // middle of a frame then draws on where it was.
    SDL_SetRenderTarget(renderer, previousTarget);
    return pixels;
}

void Picture::forgetTextures() {
    _filteredParts.clear();
    _texture.reset();
}

} // namespace tindravel
