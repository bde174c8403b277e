/*
 * Keeps three things in step: the value, the stretch of the fill bar and the thumb's place.
 * setValue() goes from the value to the thumb and sends nothing, while a drag goes from the thumb
 * to the value and sends CHANGE_VALUE. Both keep the thumb between two bounds fixed at
 * construction, so the track's width must not change later.
 */
#include "game/screens/MySlider.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/screens/MenuFrame.h"

namespace tindravel {
namespace {

constexpr double FILL_SHIFT = 10;
/// From the middle to where a value of 0 is set, in design pixels.
constexpr double HALF_TRAVEL = 250;

} // namespace

MySlider::MySlider(Owned<DisplaySprite> track, const Texture& thumbPicture, Owned<DisplayImage> fill,
                   Offsets offsets)
    : thumb(thumbPicture), _track(std::move(track)), _fillImage(std::move(fill)),
      _boundLeft(std::trunc(-_track->width() / 2 + offsets.leftBound)),
      _boundRight(std::trunc(_track->width() / 2 - thumbPicture.width())) {
    _track->alignPivot();
    _fillImage->setPosition({-_fillImage->width() / 2 + FILL_SHIFT * menuScaleFactor(), offsets.fillY});
    thumb.y = offsets.thumbY;
    addChild(*_track);
    addChild(*_fillImage);
    addChild(thumb);
    setValue(0.5);
    thumb.touched.add(*this, [this](const TouchEvent& event) { onThumbTouch(event.touch); });
}

void MySlider::setValue(double value) {
    _value = _fillImage->scaleX = value;
    // Reads the width after scaleX is set: at a factor of 1, a bar 500 wide at value 0.5 gives 250
    // - 250 = 0.
    thumb.x = std::clamp(_fillImage->width() - HALF_TRAVEL * menuScaleFactor(), _boundLeft, _boundRight);
}

void MySlider::onThumbTouch(const Touch& touch) {
    thumb.color = touch.phase == TouchPhase::Ended ? WHITE : Constants::COLOR_BUTTON_PRESS;
    if (touch.phase == TouchPhase::Moved) {
        thumb.x = std::clamp(std::trunc(screenToLocal(touch.position).x), _boundLeft, _boundRight);
        // With bounds of -250 and 180, a thumb at -35 gives 215 / 430 = 0.5.
        _value = _fillImage->scaleX = (thumb.x - _boundLeft) / (_boundRight - _boundLeft);
        dispatchEvent(CHANGE_VALUE);
    } else if (touch.phase == TouchPhase::Ended && !touch.cancelled) {
        playClick();
    }
}

} // namespace tindravel
