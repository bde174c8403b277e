// Advances the tweens, clips and particle fountains that are on it, once a frame and in the order in
// which they were added, whether or not the engine runs. The stage holds the one clock.
#pragma once

#include <vector>

#include "display/ValueTween.h"

namespace tindravel {

class AnimationClock {
public:
    AnimationClock() = default;
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;
    ~AnimationClock();

    /// Borrows it; adding it again changes nothing. Added during a frame, it first moves in the next.
    void add(Animatable& animation);
    void remove(Animatable& animation);

    /// Makes and adds a tween that the clock owns until it leaves the clock. Set it up at once:
    ///     animationClock().tween(label, 1, Transition::EaseInOut).fadeTo(0).completed.add(*this, ...);
    ValueTween& tween(Owner& target, double seconds, Transition transition = Transition::Linear);
    /// Stops the target's tweens where they stand, without completing them.
    void removeTweens(const Owner& target);

    void advanceTime(double seconds);

private:
    std::vector<Animatable*> _animations; ///< Null where one was removed, until the frame's end.
    std::vector<Owned<ValueTween>> _ownTweens;
};

/// The stage's.
AnimationClock& animationClock();

} // namespace tindravel
