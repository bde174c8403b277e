// The bulb's figure, and the disc on which the aiming touch lands.
#pragma once

#include "display/DisplayShapes.h"
#include "display/DisplaySprite.h"
#include "game/levels/LevelStates.h"

namespace tindravel {

class BulbGraphics : public DisplaySprite {
public:
    double startingRadius = 50; ///< Pixels.

    void changeState(BulbState) {}
    void showArrow(int) {}
    DisplayNode& area() { return _area; }

private:
    DisplayDisc _area{startingRadius};
};

} // namespace tindravel
