/*
 * Steps the engine by a fixed simulated time and then tells the listeners of `stepped`, which thus
 * see the bodies at their new places.
 */
#include "framework/PhysicsWorld.h"

#include "framework/PhysicsDebugView.h"

#include <limits>

namespace tindravel {

void PhysicsWorld::initialize() {
    drawGroup = std::numeric_limits<int>::max();
    viewAnchor = ViewAnchor::TopLeft;
    visible = debugDraw;
    makeView<PhysicsDebugView>(engineWorld);
}

void PhysicsWorld::step() {
    engineWorld.step(worldTimeStep);
    // Read again in every step, so `debugDraw` can be switched during play.
    visible = debugDraw;
    stepped.dispatch();
}

void PhysicsWorld::onRetire() {
    engineWorld.clear();
    SceneObject::onRetire();
}

} // namespace tindravel
