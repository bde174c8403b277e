// A font whose glyphs lie on one picture. Its measures are pixels of that picture, at `size`.
#pragma once

#include <map>

#include "display/Texture.h"

namespace tindravel {

struct BitmapFont {
    struct Glyph {
        Texture texture; ///< Its trim offset leads from the pen, at the top of the line, to the ink.
        double advance = 0;
    };

    /// Reads the XML form of a BMFont description. `path` names it in errors.
    static BitmapFont parse(const Texture& picture, const std::string& path, std::string_view xml);
    /// Reads a description that is built into the program.
    static BitmapFont builtIn(const Texture& picture, const std::string& path);

    std::string face;
    double size = 0;
    double lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, double> kernings;
};

} // namespace tindravel
