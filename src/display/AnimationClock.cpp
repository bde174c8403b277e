/*
 * Keeps borrowed animations in a list and moves them by the frame's length, while each animation
 * points back to its clock. Removal only empties a slot, and advanceTime closes the gaps once all
 * have moved.
 */
#include "display/AnimationClock.h"

#include <algorithm>

namespace tindravel {

void Animatable::leaveClock() {
    if (_clock)
        _clock->remove(*this);
}

AnimationClock::~AnimationClock() {
    // Animations may outlive the clock, and the clock's own tweens are destroyed after this body;
    // neither may call back into it.
    for (Animatable* animation : _animations)
        if (animation)
            animation->_clock = nullptr;
}

void AnimationClock::add(Animatable& animation) {
    if (animation._clock == this)
        return;
    animation.leaveClock();
    animation._clock = this;
    _animations.push_back(&animation);
}

void AnimationClock::remove(Animatable& animation) {
    if (animation._clock != this)
        return;
    // Erasing here would shift the entries under the loops of advanceTime and removeTweens.
    animation._clock = nullptr;
    *std::ranges::find(_animations, &animation) = nullptr;
}

ValueTween& AnimationClock::tween(Owner& target, double seconds, Transition transition) {
    ValueTween& made = *_ownTweens.emplace_back(makeOwned<ValueTween>(target, seconds, transition));
    add(made);
    return made;
}

void AnimationClock::removeTweens(const Owner& target) {
    for (Animatable* animation : _animations)
        if (auto* tween = dynamic_cast<ValueTween*>(animation); tween && tween->target() == &target)
            remove(*tween);
}

void AnimationClock::advanceTime(double seconds) {
    // By index, because callbacks add to the list.
    for (std::size_t i = 0, count = _animations.size(); i < count; ++i)
        if (_animations[i])
            _animations[i]->advanceTime(seconds);
    std::erase(_animations, nullptr);
    // Own tweens are freed only now, so a callback may remove the very tween that is running.
    std::erase_if(_ownTweens, [](const Owned<ValueTween>& tween) { return !tween->isOnClock(); });
}

} // namespace tindravel
