/*
 * Cuts rectangles out of pictures and keeps filtered copies of them. Decoding makes a surface the
 * size of the rectangle, has the picture decoded in strips, and copies across the rows and columns
 * that overlap. For a filtered copy, that surface is then filtered in memory, uploaded as a
 * texture and remembered by rectangle and filter.
 */
#include "host/pictures/PictureParts.h"

#include <algorithm>
#include <cstring>

#include "display/PictureHeader.h"
#include "host/pictures/PictureStrips.h"

namespace tindravel {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

/// Copies what of `strip` lies in `part`, a rectangle of the picture, to `pixels`, which is the part.
void copyPart(const PictureStrip& strip, const SDL_Rect& part, SDL_Surface& pixels) {
    // Strip rows are packed, while the surface's lie `pitch` bytes apart. With a strip of rows 8
    // to 11 and a part 5 high from row 10, rows 10 and 11 go to the surface's rows 0 and 1.
    const std::size_t rowBytes = static_cast<std::size_t>(strip.width) * BYTES_PER_PIXEL;
    for (int row = std::max(strip.firstRow, part.y);
         row < std::min(strip.firstRow + strip.rows, part.y + part.h); ++row)
        std::memcpy(static_cast<std::uint8_t*>(pixels.pixels) + (row - part.y) * pixels.pitch,
                    strip.pixels.data() + rowBytes * static_cast<std::size_t>(row - strip.firstRow) +
                        static_cast<std::size_t>(part.x) * BYTES_PER_PIXEL,
                    static_cast<std::size_t>(part.w) * BYTES_PER_PIXEL);
}

} // namespace

SdlSurface decodePicture(const std::string& path, std::string_view bytes) {
    const PictureSize size = bytes.empty() ? readPictureSize(path) : readPictureSize(path, bytes);
    return decodePart(path, bytes, {0, 0, size.width, size.height});
}

SdlSurface decodePart(const std::string& path, std::string_view bytes, const SDL_Rect& part) {
    SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!pixels)
        throwSdlError(path + ": cannot decode this picture");
    // Several threads may copy at once without a lock, as strips of different rows write to
    // different rows of the surface.
    decodeInStrips(path, bytes, [&](const PictureStrip& strip) { copyPart(strip, part, *pixels); },
                   StripOrder::AnyThreadAnyOrder, {part.y, part.y + part.h});
    return pixels;
}

SDL_Texture* FilteredParts::texture(SDL_Renderer& renderer, const std::string& path, std::string_view bytes,
                                    const SDL_Rect& part, const ColorAdjustFilter& filter) {
    // Neither path nor renderer is compared, so one object serves one picture and one renderer
    // until `clear`.
    for (const Made& made : _made)
        if (made.filter == filter && SDL_RectEquals(&made.part, &part))
            return made.texture.get();

    const SdlSurface pixels = decodePart(path, bytes, part);
    filter.apply(
        {static_cast<std::uint8_t*>(pixels->pixels), static_cast<std::size_t>(pixels->pitch) * part.h});
    SdlTexture texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, part.w, part.h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch) != 0)
        throwSdlError(path + ": cannot make a texture");
    // Added only once it is filled, so a failure above leaves no entry. `_made` keeps ownership of
    // the texture returned.
    _made.push_back({part, filter, std::move(texture)});
    return _made.back().texture.get();
}

std::size_t FilteredParts::bytes() const {
    std::size_t bytes = 0;
    for (const Made& made : _made)
        bytes += static_cast<std::size_t>(made.part.w) * made.part.h * BYTES_PER_PIXEL;
    return bytes;
}

} // namespace tindravel
