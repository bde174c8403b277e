// A platform that shuttles between two points, in play-field pixels. It leaves from where it is placed,
// towards the end point.
#pragma once

#include "framework/PlatformObject.h"

namespace tindravel {

class MovingPlatformObject : public PlatformObject {
public:
    MovingPlatformObject() { updateEnabled = true; }

    /// The layout's `startX` to `endY`. What is not given is taken from the place of the built body.
    std::optional<double> pathStartX, pathStartY, pathEndX, pathEndY;
    /// Hundredths of a trip per simulated second, so a trip lasts equally long at any scale:
    /// at 25 it takes 4 simulated seconds, which is 120 frames.
    double speed = 25;
    bool travelEnabled = true;

    void update(double timeDelta) override;

protected:
    void readParameters(const Params& params) override;
    void prepareBody() override;

private:
    Vec2 _from{};
    Vec2 _to{};
    Vec2 _next{};         ///< Where the following trip leads.
    double _progress = 0; ///< Of this trip, 0 to 1.
};

} // namespace tindravel
