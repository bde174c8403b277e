// The layout's record of the world's gravity. Only the levels under water take it up.
#pragma once

#include "framework/SceneObject.h"

namespace tindravel {

/// The unit vector of "down", "up", "left" or "right". Throws `FatalError` for another name.
Vec2 directionNamed(std::string_view name);

class Gravity : public SceneObject {
public:
    double attraction = 9.8;
    std::string direction = "down";
    Vec2 vec; ///< Metres per second squared, before the level scales it.

    /// Works `vec` out from the other two.
    void setValues() { vec = directionNamed(direction) * attraction; }

protected:
    void readParameters(const Params& params) override;
    void initialize() override { setValues(); }
};

} // namespace tindravel
