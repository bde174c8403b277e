/*
 * Builds a power-up's picture from a looping glow and an icon of fixed size, and turns a
 * power-up's name into its index.
 */
#include "game/gameElementsGraphics/PrizeView.h"

#include "display/AnimationClock.h"
#include "display/FrameClip.h"
#include "game/SavedGame.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/AssetsInit.h"
#include "runtime/Diagnostics.h"

#include <algorithm>

namespace tindravel {

namespace {

constexpr double GLOW_FPS = 20;
constexpr double GLOW_SHARE = 1.35; // Of the icon's size.

void resize(DisplayNode& node, Vec2 size) {
    node.setWidth(size.x);
    node.setHeight(size.y);
}

} // namespace

PrizeView::PrizeView(std::string_view icon, Vec2 size) {
    const AtlasSheet& atlas = AssetsInit::uiTextureAtlas();
    // The glow is added before the icon so that it lies behind it.
    FrameClip& glow = addCentred<FrameClip>(*this, atlas.frames("pUpFx"), GLOW_FPS);
    // An icon of 40 pixels gets a glow of 54.
    resize(glow, size * GLOW_SHARE);
    animationClock().add(glow);
    resize(addCentred(*this, atlas.texture(icon)), size);
}

int powerUpIndex(std::string_view typePU) {
    const auto found = std::ranges::find(POWER_UP_NAMES, typePU);
    if (found == POWER_UP_NAMES.end())
        throw FatalError("there is no power-up \"" + std::string(typePU) + '"');
    // The index is the position in `POWER_UP_NAMES`, so reordering that list renumbers the
    // power-ups.
    return static_cast<int>(found - POWER_UP_NAMES.begin());
}

} // namespace tindravel
