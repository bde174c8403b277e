// From the layout's units to the play field's pixels. A piece holds layout units until its body is built.
#pragma once

#include "runtime/Geometry.h"

namespace tindravel {

class PhysicsObject;

/// The point times the scale factor, and lower by the level's vertical offset if `shiftVert`.
Vec2 toPlayField(Vec2 layoutPoint, bool shiftVert = true);

/// Turns the object's place, width, height and radius into pixels. It opens a piece's `prepareBody`.
void scaleToPlayField(PhysicsObject& object);

} // namespace tindravel
