#include "game/screens/LoadingScreen.h"

#include "display/Stage.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

constexpr double HD_SHRINK = 0.75;
constexpr double RAISE_PIXELS = 90;

Vec2 screenSize() {
    return {stage().stageWidth, stage().stageHeight};
}

} // namespace

// The parts are laid out in pixels of the asset set around the screen's centre, then scaled about it.
LoadingScreen::LoadingScreen() {
    const double unit = menuScaleFactor();
    const Vec2 centre = screenSize() / 2;
    touchable = false;

    auto& bulb = add<DisplayImage>(uiTexture("bulbAppeso"));
    auto& wire = add<DisplayImage>(uiTexture("filo"));
    auto& hook = add<DisplayImage>(uiTexture("aggancio"));
    bulb.alignPivot();
    bulb.setPosition(centre);
    hook.alignPivot();
    hook.setPosition({centre.x, centre.y - (bulb.height() + hook.height()) / 2 + 3 * unit});
    wire.alignPivot(0.5, 1);
    wire.setPosition(hook.position());
    wire.setHeight(3 * hook.y);

    const double fontSize = std::floor(50 * unit);
    auto& text = add<TextLabel>(Vec2{220 * unit, fontSize + 1}, "LOADING", MENU_FONT, fontSize);
    text.alignPivot(0.5, 0);
    text.setPosition({centre.x, centre.y + 120 * unit});

    setScale(rapportoScale() * (HandleScale::SCALE_FACTOR == 3 ? HD_SHRINK : 1));
    _startTweenY = -height() / 2 - 50 * unit;
    // However far the bulb is lowered, the wire's end stays out of sight.
    wire.setHeight(screenSize().y / scaleY);
    setPositionCenter();
}

void LoadingScreen::setPositionCenter() {
    setPosition(screenSize() * (1 - scaleX) / 2);
}

void LoadingScreen::setPositionUP() {
    setPositionCenter();
    y -= RAISE_PIXELS;
}

void LoadingScreen::setPositionStartTween() {
    setPositionCenter();
    y = _startTweenY;
}

} // namespace tindravel
