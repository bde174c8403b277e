/*
 * Gives a coin the picture of a power-up, a round shape and another reward. Collecting it only
 * notes the power-up's name and tells the level.
 */
#include "game/gameElementsPhysics/SensorPowerUp.h"

#include "audio/SoundManager.h"
#include "framework/GameEngine.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/PrizeView.h"
#include "game/levels/ALevel.h"

namespace tindravel {

namespace {

constexpr double ICON_MARGIN = 15; // Layout units by which the icon is larger than the piece.

} // namespace

void SensorPowerUp::readParameters(const Params& params) {
    MyCoin::readParameters(params);
    params.read("typePU", typePU);
}

void SensorPowerUp::createView() {
    drawGroup = 6;
    viewAnchor = ViewAnchor::TopLeft;
    // The sizes are still layout units here, hence the factor. A width of 30 makes an icon of 45
    // units.
    makeView<PrizeView>(std::to_string(powerUpIndex(typePU)),
                        Vec2{width + ICON_MARGIN, height + ICON_MARGIN} * scaleFactor);
}

void SensorPowerUp::buildShape() {
    collisionShape = circleShapeOf(shapeWidth(), shapeHeight());
}

void SensorPowerUp::collect() {
    // The exit's capsule writes the same field, so the later of the two counts.
    GameData::COLLECTABLE = typePU;
    engine().soundManager().startSound("soundCollectablePU");
    runningLevel().slowingCollectablePU();
}

} // namespace tindravel
