/*
 * Derives the static screen measures from the screen's width and height, and names the picture set
 * that belongs to the resulting factor.
 */
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

constexpr int NARROWEST_SD_SCREEN = 800;
constexpr int NARROWEST_HD_SCREEN = 1280;

} // namespace

void HandleScale::calculateFactorScale(int screenWidth, int screenHeight) {
    SCREEN_WIDTH = screenWidth;
    SCREEN_HEIGHT = screenHeight;
    ASPECT_RATIO = static_cast<double>(screenWidth) / screenHeight;
    // Only the width counts: 799 gives 1, 800 gives 2, 1279 still 2, and 1280 gives 3.
    SCALE_FACTOR = screenWidth >= NARROWEST_HD_SCREEN ? 3 : screenWidth >= NARROWEST_SD_SCREEN ? 2 : 1;
}

std::string HandleScale::assetSet() {
    return SCALE_FACTOR == 1 ? "ld" : SCALE_FACTOR == 2 ? "sd" : "hd";
}

} // namespace tindravel
