/*
 * Builds the dial from one texture added twelve times, each copy turned 30 degrees further, so
 * that slice 3 stands at 90 degrees.
 */
#include "game/gameElementsGraphics/RadialMeterView.h"

#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {

RadialMeterView::RadialMeterView() {
    constexpr int slices = 12;
    const Texture& slice = AssetsInit::animBulbTextureAtlas().texture("timerSlice");
    for (int i = 0; i < slices; ++i)
        addCentred(*this, slice).rotation = 2 * PI * i / slices;
    visible = false;
}

} // namespace tindravel
