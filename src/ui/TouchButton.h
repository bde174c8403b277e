// A picture that can be pressed. It is as large as its default skin, and it is itself the target of
// every touch within that; children added to it are decoration above the skin.
#pragma once

#include "display/DisplayImage.h"
#include "display/DisplaySprite.h"

namespace tindravel {

class TouchButton : public DisplaySprite {
public:
    /// Sent when the finger that pressed the button lifts on it, if the button can still be reached.
    static constexpr std::string_view TRIGGERED = "triggered";

    /// Looks the same when pressed.
    explicit TouchButton(const Texture& picture = {});
    /// Shows the picture in this tint while pressed.
    TouchButton(const Texture& picture, Color pressTint);

    /// Gives both skins this picture; their tints stay.
    void setPicture(const Texture& picture);
    bool isDown() const { return downSkin.visible; }
    /// The default picture's name, then ':' and the label if there is one.
    std::string name() const;

    DisplayNode* hitTest(Vec2 point) override { return DisplayNode::hitTest(point); }
    std::optional<Rect> extent(const Matrix& matrix) const override { return defaultSkin.extent(matrix); }

    // To tint the button in both states, set its own `color`.
    DisplayImage defaultSkin;
    DisplayImage downSkin;
    /// Data for whoever listens; it is not drawn.
    std::string label;

private:
    void onTouch(const TouchEvent& event);
    void showDown(bool down);

    std::optional<int> _finger;
};

} // namespace tindravel
