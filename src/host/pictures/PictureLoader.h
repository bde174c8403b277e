// Makes the game's pictures. It needs no renderer until one of them is drawn, so files can be decoded
// while the window opens, and a game that is never drawn decodes nothing.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "display/PictureHeader.h"
#include "host/Sdl.h"

namespace tindravel {

class Picture;
struct StripSignal;

class PictureLoader : public TextureLoader {
public:
    enum class Decoding {
        InBackground,
        WhenDrawn, ///< Pictures count as ready at once, and no thread is started.
    };

    explicit PictureLoader(Decoding decoding) : _decoding(decoding) {}

    Owned<TexturePage> loadFile(const std::string& path) override;
    Owned<TexturePage> loadFileWhenDrawn(const std::string& path) override;
    Owned<TexturePage> loadBytes(const std::string& path, std::string_view bytes) override;

    SDL_Renderer* renderer() const { return _renderer; }
    /// Drops every texture; each is made again, for this renderer, when it is next drawn.
    void setRenderer(SDL_Renderer* renderer);

    struct HeldPicture {
        std::string source;
        int width;
        int height;
        std::size_t bytes; ///< Its textures and its strips on the way to them.
    };
    bool decodesInBackground() const { return _decoding == Decoding::InBackground; }
    const std::shared_ptr<StripSignal>& stripsArrived();
    /// Counts the frames drawn, by `endFrame`.
    int frame() const { return _frame; }
    /// Gives back the textures of pictures that no screen has shown for five seconds. Once a frame.
    void endFrame();

    /// A driver that draws on the processor holds its textures in the program's memory, and keeps those of
    /// the frame last drawn until it draws with others, even once they are given back: so with one, those
    /// given back since are let go as a picture is given back and before a new one is made, which keeps a
    /// level's pictures from lying beside the last level's while they decode. The allocator's free pages go
    /// back to the system then too. A GPU's driver needs neither.
    void noteGivenBack() { _hasGivenBack = _drawsInSoftware; }
    void letGoOfGivenBack();

    /// Hands strips to the GPU as they are decoded, until `deadline`.
    void uploadUntil(std::chrono::steady_clock::time_point deadline);

    /// Those of the pictures that exist which hold pixels.
    std::vector<HeldPicture> heldPictures() const;

private:
    Owned<TexturePage> load(const std::string& path, std::string_view bytes, PictureSize size,
                            Decoding decoding);

    Decoding _decoding;
    SDL_Renderer* _renderer = nullptr;
    std::vector<Watch<Picture>> _pictures;
    std::shared_ptr<StripSignal> _stripsArrived;
    int _frame = 0;
    bool _drawsInSoftware = false;
    bool _hasGivenBack = false;
    SdlTexture _nothing; ///< One clear pixel, to draw with.
};

} // namespace tindravel
