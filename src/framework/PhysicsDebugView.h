// Outlines every fixture of a world, in play-field pixels: green static, blue kinematic, red dynamic,
// yellow for sensors and grey for inactive bodies.
#pragma once

#include "display/DisplayNode.h"

namespace tindravel {

class EngineWorld;

class PhysicsDebugView : public DisplayNode {
public:
    explicit PhysicsDebugView(const EngineWorld& world) : _world(world) {}

    std::optional<Rect> extent(const Matrix&) const override { return std::nullopt; }

protected:
    void draw(DrawList& list, const DrawState& state) const override;

private:
    const EngineWorld& _world;
};

} // namespace tindravel
