/*
 * Asks the physics engine for the bodies along a line or at a point until one passes the obstacle
 * test.
 */
#include "game/powerUp/Obstacles.h"

#include "framework/PhysicsWorld.h"

namespace tindravel {

bool isObstacleBetween(const PhysicsWorld& world, Vec2 from, Vec2 to, ObstacleTest isObstacle) {
    bool found = false;
    world.engineWorld.rayCast(from, to, [&](PhysicsBody& body, double) {
        found = found || isObstacle(objectOf(body));
        // 0 ends the cast at the first obstacle; 1 lets the ray run on at full length.
        return found ? 0.0 : 1.0;
    });
    return found;
}

bool isObstacleAt(const PhysicsWorld& world, Vec2 point, ObstacleTest isObstacle) {
    bool found = false;
    world.engineWorld.queryPoint(point, [&](PhysicsBody& body) {
        found = isObstacle(objectOf(body));
        return !found;
    });
    return found;
}

} // namespace tindravel
