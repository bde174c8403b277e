// The end screen's gauge: its needle sweeps further, and one more lamp lights, for each coin. Laid out
// in pixels of the asset set.
#pragma once

#include <array>

#include "display/DisplaySprite.h"

namespace tindravel {

class BulbMeter : public DisplaySprite {
public:
    /// With the needle at rest and the lamps dark.
    BulbMeter();

    /// For 0 to 3 coins.
    void animationWinner(int score);

    /// A point of the gauge's picture, given in design pixels, in the parent's space.
    Vec2 pointOnPicture(Vec2 designPoint) const;

private:
    DisplayNode* _lancetta = nullptr;
    std::array<DisplayNode*, 3> _vectLamp{};
};

} // namespace tindravel
