// The size of a PNG or JPEG picture, found without decoding it, and a loader that needs no more.
#pragma once

#include "display/Texture.h"

namespace tindravel {

struct PictureSize {
    int width = 0;
    int height = 0;
    bool isJpeg = false;
};

/// Both throw FatalError naming `path` when the file is missing or no picture.
PictureSize readPictureSize(const std::string& path);
PictureSize readPictureSize(const std::string& path, std::string_view bytes);

/// Makes pages that have a size and no pixels, for running the game without drawing it.
class SizeOnlyTextureLoader : public TextureLoader {
public:
    Owned<TexturePage> loadFile(const std::string& path) override;
    Owned<TexturePage> loadBytes(const std::string& path, std::string_view bytes) override;
};

} // namespace tindravel
