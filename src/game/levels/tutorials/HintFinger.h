// The pointing hand of a level's hint. It turns about its picture's top-left corner, which lies at the
// sprite's place, and moves on the animation clock. Places are world pixels, travel is layout units.
#pragma once

#include "display/ValueTween.h"
#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class HintFinger : public MySceneSprite {
public:
    /// `picture` is a frame of the UI atlas.
    explicit HintFinger(std::string_view picture);

    /// Shows the hand at an offset from `target`, turned by `radians`, and ends any earlier motion.
    void pointAt(Vec2 target, Vec2 offset, double radians);
    /// One leg of motion; the caller makes it repeat.
    ValueTween& slide(Vec2 travel, double seconds);
    /// To and fro, and gone after the last leg.
    void bob(Vec2 travel, int legs);
    void hide();

private:
    DisplayNode& _image;
    ValueTween _tween;
};

} // namespace tindravel
