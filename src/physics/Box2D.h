// Conversions to and from Box2D, for the sources of this folder alone.
#pragma once

#include "runtime/Geometry.h"

#include <box2d/box2d.h>

namespace tindravel {

inline float toBox2D(double value) {
    return static_cast<float>(value);
}

inline b2Vec2 toBox2D(Vec2 vector) {
    return {toBox2D(vector.x), toBox2D(vector.y)};
}

inline Vec2 fromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace tindravel
