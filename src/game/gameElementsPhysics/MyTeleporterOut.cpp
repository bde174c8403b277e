/*
 * Enlarges animated gates and points a leaving bulb to the exit's open side.
 */
#include "game/gameElementsPhysics/MyTeleporterOut.h"

#include "display/FrameClip.h"

namespace tindravel {

void enlargeGate(DisplayNode* view) {
    constexpr double scale = 1.3;
    if (auto* clip = dynamic_cast<FrameClip*>(view)) {
        clip->scaleX *= scale;
        clip->scaleY *= scale;
    }
}

void MyTeleporterOut::initialize() {
    MySceneSprite::initialize();
    enlargeGate(view());
}

Vec2 MyTeleporterOut::leavingVelocity(Vec2 entering) const {
    // A velocity of {-5, 2} leaves as {5, 2} at 0 degrees and stays {-5, 2} at 90.
    const double side = rotation() < GATE_FACES_LEFT_FROM ? 1 : -1;
    return {side * std::abs(entering.x), entering.y};
}

} // namespace tindravel
