// An on/off switch: a thumb on a track, to the right when on. A tap anywhere on it turns it, and so
// does dragging the thumb past the middle. Its origin is the track's left end, at half its height.
#pragma once

#include "display/TextLabel.h"
#include "display/ValueTween.h"
#include "ui/TouchButton.h"

namespace tindravel {

class ToggleControl : public DisplaySprite {
public:
    /// Sent when the player has turned the switch.
    static constexpr std::string_view CHANGE = "change";

    struct Style {
        Texture thumb;
        Color pressTint = WHITE;
        double trackLength = 0;
        std::string fontName;
        double fontSize = 0;
        double thumbScale = 1;
    };

    /// Starts off.
    explicit ToggleControl(const Style& style);

    bool isOn() const { return _on; }
    /// Sends no event.
    void setOn(bool on);

    /// Empty: the owner puts the track's pictures in.
    DisplaySprite track;
    TouchButton thumb;

private:
    void onTouch(const TouchEvent& event);
    void settle(bool on);
    void showState(bool on);
    double restingX() const { return _on ? _travel : 0; }

    TextLabel _stateText;
    ValueTween _glide;
    double _travel;
    bool _on = false;

    struct Drag {
        int finger;
        double startX;
        bool hasMoved = false;
    };
    std::optional<Drag> _drag;
};

} // namespace tindravel
