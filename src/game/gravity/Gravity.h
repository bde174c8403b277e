// The layout's record of the world's gravity.
#pragma once

#include "framework/SceneObject.h"

namespace tindravel {

class Gravity : public SceneObject {
public:
    Vec2 vec{0, 9.8}; ///< Metres per second squared, at scale factor 3.
};

} // namespace tindravel
