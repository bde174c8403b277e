/*
 * Converts places and sizes from layout units to pixels.
 */
#include "game/gameElementsPhysics/Placement.h"

#include "framework/PhysicsObject.h"
#include "game/Constants.h"
#include "game/utility/HandleScale.h"

namespace tindravel {

Vec2 toPlayField(Vec2 layoutPoint, bool shiftVert) {
    Vec2 point = layoutPoint * HandleScale::SCALE_FACTOR;
    if (shiftVert)
        point.y += Constants::OFFSET_Y;
    return point;
}

// To be called once per object, as a second call would scale it again.
void scaleToPlayField(PhysicsObject& object) {
    object.setPosition(toPlayField(object.position(), object.shiftVert));
    object.width *= HandleScale::SCALE_FACTOR;
    object.height *= HandleScale::SCALE_FACTOR;
    object.radius *= HandleScale::SCALE_FACTOR;
}

} // namespace tindravel
