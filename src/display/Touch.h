// Fingers on the screen. A touch belongs to the node it began on, wherever it goes afterwards; its
// events bubble from that node up to the stage. Positions are screen pixels.
#pragma once

#include <span>

#include "runtime/Geometry.h"
#include "runtime/Owner.h"

namespace tindravel {

class DisplayNode;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 movement() const { return position - previousPosition; }

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 previousPosition; ///< At the previous event, of whichever finger.
    int tapCount = 1;
    /// The touch ended because the game lost the screen, not because the finger was lifted.
    bool cancelled = false;
    /// The stage when the touch began on nothing; null once the node is gone.
    Watch<DisplayNode> target;
};

/// One finger has come down, moved or lifted.
struct TouchEvent {
    DisplayNode* target() const { return touch.target; }
    /// The finger was lifted by the player.
    bool isRelease() const { return touch.phase == TouchPhase::Ended && !touch.cancelled; }

    const Touch& touch;
    /// Every finger on the screen, oldest first. The others are Stationary.
    std::span<const Touch> touches;
};

} // namespace tindravel
