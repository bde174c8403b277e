// A teleporter's exit: a picture without a body, which any number of entries may name.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

/// Degrees. A gate that is turned less faces right.
inline constexpr double GATE_FACES_LEFT_FROM = 90;

/// An animated gate is drawn a little larger than it is laid out. Any other view, or none, is left alone.
void enlargeGate(DisplayNode* view);

class MyTeleporterOut : public MySceneSprite {
public:
    /// The same velocity, mirrored if need be to the side that the exit faces.
    Vec2 leavingVelocity(Vec2 entering) const;

protected:
    void initialize() override;
};

} // namespace tindravel
