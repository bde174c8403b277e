// The screen's measures in device pixels, fixed at start-up, and the scale factor that picks the set of
// pictures and turns layout units into pixels.
#pragma once

#include <string>

namespace tindravel {

struct HandleScale {
    static inline double SCALE_FACTOR = 2; ///< 1, 2 or 3.
    static inline int SCREEN_WIDTH = 1280;
    static inline int SCREEN_HEIGHT = 800;
    static inline double ASPECT_RATIO = 1.77;

    static void calculateFactorScale(int screenWidth, int screenHeight);

    /// "ld", "sd" or "hd".
    static std::string assetSet();
    /// As "assets/graphics/sd/".
    static std::string graphicsFolder() { return "assets/graphics/" + assetSet() + '/'; }
    /// The built-in description of an atlas, as "assets/builtin/sd/ui.xml" for "ui".
    static std::string descriptionPath(const std::string& name) {
        return "assets/builtin/" + assetSet() + '/' + name + ".xml";
    }
};

} // namespace tindravel
