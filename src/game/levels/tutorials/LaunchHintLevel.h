// A level that shows how to drag the bulb: a finger slides along five dots that appear one after
// another, over and over until the bulb is first touched.
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

class HintFinger;

/// In layout units; the offsets count from the bulb.
struct LaunchHint {
    Vec2 dotSpacing;
    Vec2 dotsOffset;
    Vec2 fingerOffset;
    double fingerRadians;
    Vec2 fingerTravel;
    /// Frames between two dots, less one: at scale factor 1, and at the others.
    int paceLowRes = 16;
    int pace = 19;
};

class LaunchHintLevel : public ChapterLevel {
public:
    LaunchHintLevel(Layout layout, const LaunchHint& hint) : ChapterLevel(std::move(layout)), _hint(hint) {}

    void showTutorial() override;

protected:
    void updateLevel(double timeDelta) override;

    HintFinger* _finger = nullptr; ///< Null until the hint is shown.

private:
    void revealDots();
    void hideDots();

    LaunchHint _hint;
    DisplaySprite _dots;
    int _counter = 0;
    std::size_t _dotsShown = 0;
    bool _removedTut = false;
};

} // namespace tindravel
