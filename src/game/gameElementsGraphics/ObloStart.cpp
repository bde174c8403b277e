/*
 * Builds the porthole and its ladder as one view from the bulb's atlas, then leaves the placing to
 * the base class.
 */
#include "game/gameElementsGraphics/ObloStart.h"

#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

namespace {

constexpr Vec2 LADDER_TOP{1, 2}; // Layout units from the porthole's middle.

} // namespace

void ObloStart::initialize() {
    const AtlasSheet& atlas = AssetsInit::animBulbTextureAtlas();
    viewAnchor = ViewAnchor::TopLeft;
    DisplaySprite& view = makeView<DisplaySprite>();
    addCentred(view, atlas.texture("oblostart"));
    DisplayImage& ladder = view.add<DisplayImage>(atlas.texture("scaletta"));
    ladder.alignPivot(0.5, 0);
    ladder.setPosition(LADDER_TOP * scaleFactor);
    // Comes last because the base class places the sprite only if its view exists by then.
    MySceneSprite::initialize();
}

} // namespace tindravel
