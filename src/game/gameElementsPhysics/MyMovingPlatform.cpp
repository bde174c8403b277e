/*
 * Reads whether the platform travels, and brings the ends of its path from layout to play-field
 * units.
 */
#include "game/gameElementsPhysics/MyMovingPlatform.h"

#include "game/Constants.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

void MyMovingPlatform::readParameters(const Params& params) {
    SlipperyPlatform::readParameters(params);
    params.read("enable", travelEnabled);
}

void MyMovingPlatform::initialize() {
    SlipperyPlatform::initialize();
    // Coordinates that were not given stay empty.
    for (std::optional<double>* coordinate : {&pathStartX, &pathStartY, &pathEndX, &pathEndY})
        if (*coordinate)
            **coordinate *= HandleScale::SCALE_FACTOR;
    // Added after the scaling, so the offset itself is not scaled.
    if (pathEndY)
        *pathEndY += Constants::OFFSET_Y;
}

} // namespace tindravel
