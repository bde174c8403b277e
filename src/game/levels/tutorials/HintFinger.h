// The pointing hand of a level's hint. It turns about its picture's top-left corner, which lies at the
// sprite's place, and moves on the animation clock. Places are world pixels, travel is layout units.
// Touches pass through it unless its level sets `touchable`.
#pragma once

#include "display/ValueTween.h"
#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class HintFinger : public MySceneSprite {
public:
    /// `picture` is a frame of the UI atlas.
    explicit HintFinger(std::string_view picture);

    /// Shows the hand at an offset from `target`, turned by `radians`, and ends the motion of `slide`.
    void pointAt(Vec2 target, Vec2 offset, double radians);
    /// One leg of motion, in place of any earlier one; the caller makes it repeat.
    ValueTween& slide(Vec2 travel, double seconds);
    /// To and fro in place of any earlier slide or bob, and gone after the last leg.
    void bob(Vec2 travel, int legs);
    /// To and fro beside any bob under way. The first bob to end hides the hand and stops every one.
    void bobBeside(Vec2 travel, int legs);
    /// Stops every motion.
    void hide();

private:
    DisplayNode& _image;
    ValueTween _tween;
};

} // namespace tindravel
