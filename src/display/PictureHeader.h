// The size of a PNG or JPEG picture, found without decoding it, and a loader that needs no more. A large
// sheet comes in pieces, each a file of its own, so that they can be decoded side by side: the file that
// the game names holds the top rows, and the rest follow in files of the same width named like it with .2,
// .3, ... before the extension ("common.png", "common.2.png", ...).
#pragma once

#include <vector>

#include "display/Texture.h"

namespace tindravel {

struct PictureSize {
    int width = 0;
    int height = 0;
};

struct PicturePiece {
    std::string path;
    int firstRow = 0;
    int rows = 0;
};

/// Top to bottom. Throws FatalError naming the piece that is missing or no picture, or not as wide.
std::vector<PicturePiece> readPicturePieces(const std::string& path);

/// Of all its pieces. Both throw FatalError naming the file that is missing or no picture.
PictureSize readPictureSize(const std::string& path);
PictureSize readPictureSize(const std::string& path, std::string_view bytes);

/// Makes pages that have a size and no pixels, for running the game without drawing it.
class SizeOnlyTextureLoader : public TextureLoader {
public:
    Owned<TexturePage> loadFile(const std::string& path) override;
    Owned<TexturePage> loadBytes(const std::string& path, std::string_view bytes) override;
};

} // namespace tindravel
