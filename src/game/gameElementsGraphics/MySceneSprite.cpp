/*
 * Turns a layout position into pixels once, during initialization, for a sprite that already has
 * its view.
 */
#include "game/gameElementsGraphics/MySceneSprite.h"

#include "game/Constants.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

MySceneSprite::MySceneSprite() : off_Set(Constants::OFFSET_Y), scaleFactor(HandleScale::SCALE_FACTOR) {}

void MySceneSprite::readParameters(const Params& params) {
    ArtObject::readParameters(params);
    params.read("shiftVert", shiftVert);
    params.read("off_Set", off_Set);
    params.read("isAnimated", isAnimated);
}

void MySceneSprite::initialize() {
    // At scale 2 with `off_Set` 30, a layout y of 100 becomes 230, or 200 without `shiftVert`.
    if (view())
        setPosition({x() * scaleFactor, y() * scaleFactor + (shiftVert ? off_Set : 0)});
}

} // namespace tindravel
