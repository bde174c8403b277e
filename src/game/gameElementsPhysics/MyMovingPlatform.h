// A platform that shuttles between its place and (`endX`, `endY`) of the layout. A switch stops and starts
// it.
#pragma once

#include "framework/MovingPlatformObject.h"
#include "game/gameElementsPhysics/SlipperyPlatform.h"

namespace tindravel {

class MyMovingPlatform : public SlipperyPlatform<MovingPlatformObject> {
public:
    void changeStateBySensor() override { travelEnabled = !travelEnabled; }

protected:
    void readParameters(const Params& params) override;
    void initialize() override;
};

} // namespace tindravel
