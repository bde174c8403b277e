// A platform that circles the point where it is placed, without turning itself. It stands still while
// `updateEnabled` is false.
#pragma once

#include "framework/PlatformObject.h"

namespace tindravel {

class RevolvingPlatformObject : public PlatformObject {
public:
    RevolvingPlatformObject() { updateEnabled = true; }

    /// From the centre of the circle to the platform's first place on it, in pixels.
    double pathOffsetX = 60;
    double pathOffsetY = 0;
    double speed = 1; ///< Radians per simulated second, clockwise.

    void update(double timeDelta) override;

protected:
    void readParameters(const Params& params) override;
    void prepareBody() override;
    void buildBody() override;

private:
    Vec2 placeOnPath() const;

    Vec2 _centre{};
    double _turned = 0;
};

} // namespace tindravel
