// The exit porthole. It may carry a capsule with a power-up, which the bulb collects by arriving.
#pragma once

#include "game/gameElementsPhysics/MySensor.h"

namespace tindravel {

class DisplayImage;

class ObloEnd : public MySensor {
public:
    ObloEnd();

    bool obloSpecialPU = false;           ///< It carries a capsule.
    std::string typePU = "InvertGravity"; ///< The capsule is empty once this power-up is available.

    /// The bulb has arrived: closes, and then calls the level's `win`.
    void handleContactOblo();

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

private:
    void addCapsule(DisplaySprite& view);
    void close();

    DisplayImage* _porthole = nullptr;
    DisplaySprite* _prize = nullptr; ///< The icon and its glow; null unless there is one to collect.
};

} // namespace tindravel
