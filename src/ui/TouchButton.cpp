/*
 * Shows one of two skins, depending on whether the finger that pressed is over the button, and
 * sends TRIGGERED when that finger lifts there. The first finger down owns the press until its
 * touch ends; others are ignored meanwhile.
 */
#include "ui/TouchButton.h"

namespace tindravel {

TouchButton::TouchButton(const Texture& picture) : TouchButton(picture, WHITE) {}

TouchButton::TouchButton(const Texture& picture, Color pressTint) : defaultSkin(picture), downSkin(picture) {
    downSkin.color = pressTint;
    addChild(defaultSkin);
    addChild(downSkin);
    showDown(false);
    touched.add(*this, [this](const TouchEvent& event) { onTouch(event); });
}

void TouchButton::setPicture(const Texture& picture) {
    defaultSkin.setTexture(picture);
    downSkin.setTexture(picture);
}

std::string TouchButton::name() const {
    const std::string& picture = defaultSkin.texture().name;
    return label.empty() ? picture : picture + ':' + label;
}

void TouchButton::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch;
    if (touch.phase == TouchPhase::Began && !_finger)
        _finger = touch.id;
    // With no finger held, the empty optional differs from every id, so a touch that did not begin
    // here is dropped too.
    if (_finger != touch.id)
        return;

    const bool isOver = localBounds().contains(screenToLocal(touch.position));
    const bool hasEnded = touch.phase == TouchPhase::Ended;
    showDown(isOver && !hasEnded);
    // Cleared before the event goes out, so a listener finds the button ready for a new press.
    if (hasEnded)
        _finger.reset();
    if (event.isRelease() && isOver && isReachable())
        dispatchEvent(TRIGGERED);
}

void TouchButton::showDown(bool down) {
    defaultSkin.visible = !down;
    downSkin.visible = down;
}

} // namespace tindravel
