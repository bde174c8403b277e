// Turns the world's gravity round for a while. A catapult point's catch ends it early.
#pragma once

#include "game/powerUp/APowerUp.h"

namespace tindravel {

class InvertGravity : public APowerUp {
public:
    bool active() const { return false; }
    void killEffect() {}
};

} // namespace tindravel
