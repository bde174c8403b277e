// Makes the game's pictures. It needs no renderer until one of them is drawn, so files can be decoded
// while the window opens, and a game that is never drawn decodes nothing.
#pragma once

#include <vector>

#include "display/PictureHeader.h"

struct SDL_Renderer;

namespace tindravel {

class Picture;

class PictureLoader : public TextureLoader {
public:
    enum class Decoding {
        InBackground,
        WhenDrawn, ///< Pictures count as ready at once, and no thread is started.
    };

    explicit PictureLoader(Decoding decoding) : _decoding(decoding) {}

    Owned<TexturePage> loadFile(const std::string& path) override;
    Owned<TexturePage> loadBytes(const std::string& path, std::string_view bytes) override;

    SDL_Renderer* renderer() const { return _renderer; }
    /// Drops every texture; each is made again, for this renderer, when it is next drawn.
    void setRenderer(SDL_Renderer* renderer);

private:
    Owned<TexturePage> load(const std::string& path, std::string_view bytes, PictureSize size);

    Decoding _decoding;
    SDL_Renderer* _renderer = nullptr;
    std::vector<Watch<Picture>> _pictures;
};

} // namespace tindravel
