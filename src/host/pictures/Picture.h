// A picture file as a texture. It is decoded a strip at a time, on another thread if asked, and each
// strip goes to the GPU as it comes, so the pixels are not held beside their texture; only those decoded
// before there is a renderer wait for it whole. Should the GPU lose them, they are decoded again. Every
// picture is held at the colour it was baked with.
#pragma once

#include <optional>

#include "display/PictureHeader.h"
#include "host/Sdl.h"
#include "host/pictures/PictureParts.h"
#include "host/pictures/StripDecoding.h"

namespace tindravel {

class PictureLoader;

class Picture : public TexturePage {
public:
    Picture(PictureLoader& loader, const std::string& path, std::string_view bytes, PictureSize size);
    ~Picture() override;

    /// Also hands the strips decoded so far to the GPU.
    bool isReady() override;
    void prefetch() override;
    /// Hands the strips to the GPU as they are decoded, until the last. Without a renderer it returns at
    /// once.
    void waitUntilReady() override;
    /// Hands the strips decoded so far to the GPU.
    void uploadArrivals();
    void giveBack() override;

    /// Waits for the pixels if need be. Null without a renderer, which is what the pixels wait for.
    SDL_Texture* texture();
    /// Null without a renderer.
    SDL_Texture* filteredPart(const SDL_Rect& part, const ColorAdjustFilter& filter);
    /// The renderer has lost them: what was being decoded into them is decoded again.
    void forgetTextures();
    /// Gives back the texture of a picture that has been drawn, but not for `frames` frames.
    void releaseIfUnseenFor(int frames);

    /// Of its textures, and of the strips that wait for the GPU.
    std::size_t heldBytes() const;

private:
    void onRetire() override { giveBack(); }
    void decodeInBackground();
    /// A large texture takes the driver a while to make: it is made while the decoder starts.
    void makeTexture();
    void uploadStrip(int firstRow, int rows, const void* pixels);
    StripDecoding::Upload uploader();

    PictureLoader& _loader;
    std::string_view _bytes;
    std::optional<StripDecoding> _decoding;
    SdlTexture _texture;
    bool _hasUploaded = false; ///< Strips of the present decoding have gone to the texture.
    int _lastDrawnFrame = -1;  ///< Of the loader's count; -1 until it is drawn.
    FilteredParts _filteredParts;
};

} // namespace tindravel
