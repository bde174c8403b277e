// A picture file as a texture. Its pixels are dropped once the GPU has them, and decoded again should
// the GPU lose them.
#pragma once

#include <future>
#include <vector>

#include "display/PictureHeader.h"
#include "host/Sdl.h"

namespace tindravel {

class PictureLoader;

/// Gives four bytes a pixel: red, green, blue, straight alpha. Reads the file unless `bytes` holds it.
/// Throws FatalError naming the file.
SdlSurface decodePicture(const std::string& path, std::string_view bytes);

class Picture : public TexturePage {
public:
    Picture(const PictureLoader& loader, const std::string& path, std::string_view bytes, PictureSize size);

    bool isReady() override;
    void decodeInBackground();

    /// Waits for the pixels if need be.
    SDL_Texture* texture();
    /// A filtered copy of a part of the picture. A copy of a whole sheet would cost many megabytes for
    /// the sake of a button or two.
    SDL_Texture* filteredPart(const SDL_Rect& part, const ColorAdjustFilter& filter);
    void forgetTextures();

private:
    struct FilteredPart {
        SDL_Rect part;
        ColorAdjustFilter filter;
        SdlTexture texture;
    };

    void onRetire() override { forgetTextures(); }
    SdlTexture upload(const SDL_Surface& pixels) const;
    SdlSurface readBack(const SDL_Rect& part);

    const PictureLoader& _loader;
    std::string_view _bytes;
    std::future<SdlSurface> _decoding;
    SdlTexture _texture;
    std::vector<FilteredPart> _filteredParts;
};

} // namespace tindravel
