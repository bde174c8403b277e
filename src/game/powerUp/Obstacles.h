// What stands in the way of an aim. Places are metres.
#pragma once

#include "framework/PhysicsObject.h"

namespace tindravel {

template <class... Kinds>
bool isAnyOf(const PhysicsObject& object) {
    return (... || dynamic_cast<const Kinds*>(&object));
}

using ObstacleTest = bool (*)(const PhysicsObject&);

/// Whatever fails the test is looked through: it never hides an obstacle behind or beneath it.
bool isObstacleBetween(const PhysicsWorld& world, Vec2 from, Vec2 to, ObstacleTest isObstacle);
bool isObstacleAt(const PhysicsWorld& world, Vec2 point, ObstacleTest isObstacle);

} // namespace tindravel
