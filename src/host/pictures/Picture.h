// A picture file as a texture. It is decoded a strip at a time, on another thread if asked, and each
// strip goes to the GPU as it comes, so the pixels are never held beside their texture. Should the GPU
// lose them, they are decoded again. Every picture is held at the colour it was baked with.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "display/PictureHeader.h"
#include "host/Sdl.h"
#include "host/pictures/FramePacking.h"
#include "host/pictures/PictureParts.h"
#include "host/pictures/PictureStrips.h"
#include "host/pictures/StripDecoding.h"

namespace tindravel {

class PictureLoader;
struct Vertex;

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

    /// From now on it holds only the frames that atlases hand out: in a texture of their own, made when
    /// it is first drawn or waited for, which takes those asked for later as it is next drawn.
    void holdOnlyFramesAsked() { _packing.emplace(width, height); }
    void want(const Rect& region) override;
    void askAgain() override;
    void beginTakingFramesAsked() override;
    void giveBack() override;
    /// Wants again the frames that the corners show which a layout let go. False when one shows what no
    /// atlas handed out.
    bool takeBackFramesAt(std::span<const Vertex> vertices);
    bool holdsOnlyFrames() const { return _packing && _packing->isLaidOut() && !_packing->isWhole(); }
    /// Frames have been asked for since it was last decoded, and it is not being decoded: it begins.
    void decodeFramesAsked();
    /// Points the corners of quads drawn from it at where their frames lie in its texture. False when one
    /// shows what it does not hold.
    bool mapToTexture(std::span<Vertex> vertices) const;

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
    void waitForDecoding();
    /// `arrived` is told of each strip.
    void decodeInBackground(std::shared_ptr<StripSignal> arrived, RowSpan rows = {});
    StripDecoding::Upload uploader();
    /// Lays the frames out anew and decodes them, in the background.
    void decodeFrames();
    /// Makes room for the frames asked for since, decoding each from the file, or lays all out anew.
    void addFramesAsked();
    /// The same, once what is being decoded has arrived, and waits for what that decodes.
    void takeFramesAsked();
    /// A large texture takes the driver a while to make: it is made while the decoder starts.
    void makeTexture();
    void uploadStrip(int firstRow, int rows, const void* pixels);

    PictureLoader& _loader;
    std::string_view _bytes;
    std::optional<StripDecoding> _decoding;
    SdlTexture _texture;
    bool _hasUploaded = false; ///< Strips of the present decoding have gone to the texture.
    int _lastDrawnFrame = -1;  ///< Of the loader's count; -1 until it is drawn.
    FilteredParts _filteredParts;
    std::optional<FramePacking> _packing;
    bool _askedSinceDecoded = false;
};

} // namespace tindravel
