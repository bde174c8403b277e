/*
 * Shows, moves and hides a pointing hand. The sprite stands at the target and the picture moves
 * inside it, so every travel counts from the place that `pointAt` chose.
 */
#include "game/levels/tutorials/HintFinger.h"

#include "display/AnimationClock.h"
#include "display/DisplayImage.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {
namespace {

constexpr double BOB_SECONDS = 0.7;

} // namespace

HintFinger::HintFinger(std::string_view picture)
    : _image(makeView<DisplaySprite>().add<DisplayImage>(AssetsInit::uiTextureAtlas().texture(picture))) {
    drawGroup = 6;
    viewAnchor = ViewAnchor::TopLeft;
    _image.visible = false;
}

// Takes only `_tween` off the clock; motions started by `bobBeside` run on. The picture goes back
// to the sprite's origin so that the next slide starts from there.
void HintFinger::pointAt(Vec2 target, Vec2 offset, double radians) {
    _tween.leaveClock();
    setPosition(target + offset * scaleFactor);
    _image.setPosition({});
    _image.rotation = radians;
    _image.visible = true;
}

ValueTween& HintFinger::slide(Vec2 travel, double seconds) {
    animationClock().add(_tween);
    return _tween.reset(_image, seconds).moveTo(travel.x * scaleFactor, travel.y * scaleFactor);
}

void HintFinger::bob(Vec2 travel, int legs) {
    slide(travel, BOB_SECONDS).repeat(legs, true).completed.add(*this, [this] { hide(); });
}

void HintFinger::bobBeside(Vec2 travel, int legs) {
    animationClock()
        .tween(_image, BOB_SECONDS)
        .moveTo(travel.x * scaleFactor, travel.y * scaleFactor)
        .repeat(legs, true)
        .completed.add(*this, [this] { hide(); });
}

// Removal goes by the picture, so it covers `_tween` and the separate tweens of `bobBeside` alike.
void HintFinger::hide() {
    animationClock().removeTweens(_image);
    _image.visible = false;
}

} // namespace tindravel
