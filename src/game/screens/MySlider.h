// A thumb that is dragged along a track, with a bar that fills up to it. Its origin is the middle of
// the track, and it is laid out in pixels of the asset set.
#pragma once

#include "ui/TouchButton.h"

namespace tindravel {

class MySlider : public DisplaySprite {
public:
    /// Sent at every move of a drag, even one that leaves the value as it was.
    static constexpr std::string_view CHANGE_VALUE = "changeValue";

    struct Offsets {
        double thumbY = 0;
        double fillY = 0;
        double leftBound = 0; ///< From the track's left end to the leftmost place of the thumb.
    };

    MySlider(Owned<DisplaySprite> track, const Texture& thumbPicture, Owned<DisplayImage> fill,
             Offsets offsets);

    /// From 0 to 1.
    double value() const { return _value; }
    /// Sends no event.
    void setValue(double value);

    TouchButton thumb;

private:
    void onThumbTouch(const Touch& touch);

    Owned<DisplaySprite> _track;
    Owned<DisplayImage> _fillImage;
    // Of the thumb's left edge.
    double _boundLeft;
    double _boundRight;
    double _value = 0;
};

} // namespace tindravel
