// A pick-up: a power-up that lies in the level like a coin, and is the player's once the level is won.
#pragma once

#include "game/gameElementsPhysics/MyCoin.h"

namespace tindravel {

class SensorPowerUp : public MyCoin {
public:
    std::string typePU = "InvertGravity";

protected:
    void readParameters(const Params& params) override;
    void buildShape() override;
    void createView() override;
    void collect() override;
};

} // namespace tindravel
