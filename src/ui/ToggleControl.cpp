/*
 * Turns the touches of one finger into an on or off state, shown by the thumb's place and the text
 * beside it. onTouch follows the finger and hands the outcome to settle, which glides the thumb to
 * its end and sends CHANGE; setOn puts it there at once and sends nothing.
 */
#include "ui/ToggleControl.h"

#include <algorithm>

#include "display/AnimationClock.h"

namespace tindravel {
namespace {

constexpr double GLIDE_SECONDS = 0.15;
/// A finger that strays less than this share of the thumb's travel is tapping.
constexpr double TAP_SLACK = 0.2;

} // namespace

ToggleControl::ToggleControl(const Style& style)
    : thumb(style.thumb, style.pressTint), _stateText({}, "", style.fontName, style.fontSize),
      _travel(style.trackLength - style.thumb.width() * style.thumbScale) {
    thumb.setScale(style.thumbScale);
    thumb.alignPivot(0, 0.5);
    _stateText.boxSize = {_travel, style.fontSize};
    _stateText.alignPivot(0, 0.5);
    addChild(track);
    addChild(_stateText);
    addChild(thumb);
    setOn(false);
    touched.add(*this, [this](const TouchEvent& event) { onTouch(event); });
}

void ToggleControl::setOn(bool on) {
    showState(on);
    // A glide still under way would go on moving the thumb after it is placed here.
    _glide.leaveClock();
    thumb.x = restingX();
}

void ToggleControl::showState(bool on) {
    _on = on;
    _stateText.setText(on ? "ON" : "OFF");
    _stateText.x = on ? 0 : thumb.width();
}

void ToggleControl::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    const double fingerX = screenToLocal(touch.position).x;
    if (touch.phase == TouchPhase::Began && !_drag)
        _drag = Drag{touch.id, fingerX};
    if (!_drag || _drag->finger != touch.id)
        return;

    const double pulled = fingerX - _drag->startX;
    // Once set, this stays set: a finger that strays and comes back is still dragging. With a
    // travel of 80 it takes more than 16.
    _drag->hasMoved |= std::abs(pulled) > TAP_SLACK * _travel;
    if (_drag->hasMoved) {
        _glide.leaveClock();
        thumb.x = std::clamp(restingX() + pulled, 0.0, _travel);
    }
    if (touch.phase != TouchPhase::Ended)
        return;

    // A dragged thumb exactly in the middle means off.
    const bool chosen = _drag->hasMoved ? thumb.x > _travel / 2 : !_on;
    _drag.reset();
    settle(touch.cancelled ? _on : chosen);
}

void ToggleControl::settle(bool on) {
    // Compared first, because showState overwrites _on.
    const bool changes = on != _on;
    showState(on);
    animationClock().add(
        _glide.reset(thumb, GLIDE_SECONDS, Transition::EaseOut).animate(thumb.x, restingX()));
    if (changes)
        dispatchEvent(CHANGE);
}

} // namespace tindravel
