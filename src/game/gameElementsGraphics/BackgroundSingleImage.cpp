#include "game/gameElementsGraphics/BackgroundSingleImage.h"

#include "display/DisplayImage.h"
#include "game/Constants.h"
#include "game/utility/HandleScale.h"

#include <algorithm>
#include <array>

namespace tindravel {

namespace {

constexpr double PICTURE_SCALE = 2;

/// The height in pixels that is centred on the design stage, by scale factor.
struct PlacementHeight {
    double narrow;
    double wide;
};
constexpr std::array<PlacementHeight, 3> PLACEMENT{{{504, 378}, {1008, 837}, {1511, 1135}}};

/// How far the picture's top edge lies above that of the bounds, in pixels.
double lift() {
    if (HandleScale::ASPECT_RATIO <= 1.45)
        return HandleScale::SCREEN_HEIGHT > 1280 ? 25 : 0;
    const PlacementHeight& row = PLACEMENT.at(static_cast<int>(HandleScale::SCALE_FACTOR) - 1);
    const double height = HandleScale::ASPECT_RATIO < Constants::SOGLIA_ASPECT_RATIO ? row.narrow : row.wide;
    return std::max(0.0,
                    (height - Constants::STAGE_HEIGHT * HandleScale::SCALE_FACTOR - Constants::OFFSET_Y) / 2);
}

} // namespace

BackgroundSingleImage::BackgroundSingleImage(const Texture& texture, const Rect& bounds) {
    drawGroup = 0;
    viewAnchor = ViewAnchor::TopLeft;
    setPosition({bounds.x, bounds.y});

    DisplayImage& picture = makeView<DisplayImage>(texture);
    picture.blendMode = BlendMode::None;
    picture.y = -lift();
    // A screen squarer than 4:3 needs more than the picture has.
    picture.setScale(std::max(
        {PICTURE_SCALE, bounds.width / texture.width(), (bounds.height + lift()) / texture.height()}));
}

} // namespace tindravel
