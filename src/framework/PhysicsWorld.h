// The physics world as an object of a state. It is added before any physics object, and the state steps
// it after the other objects' updates, so the forces and velocities they set count in the same frame.
#pragma once

#include "framework/SceneObject.h"
#include "physics/EngineWorld.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class PhysicsWorld : public SceneObject {
public:
    EngineWorld engineWorld;
    Vec2& worldGravity = engineWorld.gravity; ///< Metres per second squared; may be changed in place.
    double worldTimeStep = 1.0 / 30;          ///< Simulated seconds per tick, whatever the tick's length.
    bool debugDraw = false;                   ///< Outlines every fixture above the level's art.
    EventSignal<> stepped;

    void step();

protected:
    void initialize() override;
    void onRetire() override;
};

} // namespace tindravel
