#include "game/gameElementsGraphics/IndicatoreCuori.h"

#include <algorithm>

#include "game/screens/MenuFrame.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

/// Lengths are multiplied by the scale factor.
TextLabel& addText(DisplaySprite& parent, const char* text, double size, Vec2 place) {
    const double scale = HandleScale::SCALE_FACTOR;
    auto& label = parent.add<TextLabel>(Vec2{40, 40} * scale, text, MENU_FONT, size * scale);
    label.hAlign = HAlign::Left;
    label.setPosition(place * scale);
    return label;
}

} // namespace

IndicatoreCuori::IndicatoreCuori() : _textFieldNum(addText(*this, "5", 40, {68, -2})) {
    addText(*this, "x ", 35, {45, -5});
    // Beneath the text, where it shares a batch with the HUD's buttons.
    DisplayImage& heart = add<DisplayImage>(uiTexture("cuore"));
    heart.setScale(1.4);
    addChildAt(heart, 0);
    touchable = false;
}

void IndicatoreCuori::show(int hearts) {
    _salute = std::clamp(hearts, 0, FULL);
    _textFieldNum.setText(std::to_string(_salute));
}

} // namespace tindravel
