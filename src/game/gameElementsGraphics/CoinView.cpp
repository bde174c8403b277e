/*
 * Shows the coin as an animated clip at nine tenths of its picture size, in draw group 5.
 */
#include "game/gameElementsGraphics/CoinView.h"

#include "display/FrameClip.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

namespace {

constexpr double FPS = 24;
constexpr double SCALE = 0.9;

} // namespace

void CoinView::initialize() {
    drawGroup = 5;
    makeView<FrameClip>(AssetsInit::animBulbTextureAtlas().frames("coin"), FPS).setScale(SCALE);
}

} // namespace tindravel
