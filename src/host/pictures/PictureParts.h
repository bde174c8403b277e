// Parts of a picture decoded from its file into surfaces of their own, for what its texture does not
// hold as it is: a filtered copy, the window's icon.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/Color.h"
#include "host/Sdl.h"

namespace tindravel {

/// Four bytes a pixel: red, green, blue, straight alpha. Reads the file unless `bytes` holds it. Throws
/// FatalError naming the file.
SdlSurface decodePicture(const std::string& path, std::string_view bytes);

/// The same, of a part, decoding only the rows that hold it.
SdlSurface decodePart(const std::string& path, std::string_view bytes, const SDL_Rect& part);

/// Filtered copies of parts of a picture, each a texture of its own, decoded from the file when first
/// asked for and held until they are cleared. A copy of a whole sheet would cost many megabytes for the
/// sake of a button or two, and one read back from the GPU can keep the whole texture alive in a software
/// driver after it is given back.
class FilteredParts {
public:
    SDL_Texture* texture(SDL_Renderer& renderer, const std::string& path, std::string_view bytes,
                         const SDL_Rect& part, const ColorAdjustFilter& filter);
    void clear() { _made.clear(); }
    std::size_t bytes() const;

private:
    struct Made {
        SDL_Rect part;
        ColorAdjustFilter filter;
        SdlTexture texture;
    };

    std::vector<Made> _made;
};

} // namespace tindravel
