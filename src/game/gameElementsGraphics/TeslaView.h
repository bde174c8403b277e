// The boss's picture, with its origin on the middle of his body. It is half of his phase machine too: while
// one of its animations plays his clock stands still, and the animation's end moves him on.
#pragma once

#include "framework/AnimationSet.h"
#include "game/gameElementsPhysics/Tesla.h"

namespace tindravel {

class TeslaView : public DisplaySprite {
public:
    /// The side of his frames, in layout units.
    static constexpr double SIZE = 120;

    explicit TeslaView(Tesla& boss);

    void changeState(StatoTesla state);
    /// He faces left unless flipped.
    void setFlipped(bool flipped) { scaleX = flipped ? -1 : 1; }
    /// While the game is paused no animation may end.
    void setRunning(bool running);
    /// Once in each frame of the fight.
    void update();

    AnimationSet& animSequence() const { return _animSequence; }

private:
    using enum StatoTesla;

    void addLightning();
    void onAnimationEnd();
    void onCollisionEnd();

    Tesla& _boss;
    FrameClip& _barrierAnimation;
    AnimationSet& _animSequence;
    DisplaySprite& _lightningContainer;
    FrameClip& _collisionAnimation;
    StatoTesla _state = STATO_IDLE;
    bool _bulbAwaitsRescue = false;
};

} // namespace tindravel
