// A platform that circles its place in the layout. A switch freezes it and lets it go on.
#pragma once

#include "framework/RevolvingPlatformObject.h"
#include "game/gameElementsPhysics/SlipperyPlatform.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

class MyRevolvingPlatform : public SlipperyPlatform<RevolvingPlatformObject> {
public:
    void changeStateBySensor() override { updateEnabled = !updateEnabled; }

protected:
    void initialize() override {
        SlipperyPlatform::initialize();
        pathOffsetX *= HandleScale::SCALE_FACTOR;
        pathOffsetY *= HandleScale::SCALE_FACTOR;
    }
};

} // namespace tindravel
