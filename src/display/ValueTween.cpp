/*
 * Carries numbers from their present values to end values along an easing curve, in one or more
 * legs. A tween is set up by chained calls and then driven through advanceTime, which waits out
 * the delay, writes the values and sends the signals. Listeners may reset or destroy the tween or
 * take it off the clock, so after a signal the code goes on only if notify allows it.
 */
#include "display/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "display/DisplayNode.h"

namespace tindravel {

ValueTween::ValueTween(Owner& target, double seconds, Transition transition) {
    reset(target, seconds, transition);
}

ValueTween& ValueTween::reset(Owner& target, double seconds, Transition transition) {
    // Keeps the duration above zero, since advanceTime divides by it and takes it off the time for
    // each leg.
    constexpr double SHORTEST_SECONDS = 1e-4;
    _target = &target;
    _duration = std::max(seconds, SHORTEST_SECONDS);
    _transition = transition;
    _moves.clear();
    _time = 0;
    _legs = 1;
    _legsDone = 0;
    _reverse = _started = _complete = false;
    ++_resetCount;
    for (EventSignal<>* signal : {&started, &updated, &repeated, &completed})
        signal->removeAll();
    return *this;
}

ValueTween& ValueTween::animate(double& property, double endValue) {
    // The address is kept and written to on later frames, so the property must live as long as the
    // target does.
    _moves.push_back({&property, property, endValue});
    return *this;
}

ValueTween& ValueTween::moveTo(double x, double y) {
    auto* node = dynamic_cast<DisplayNode*>(_target.get());
    return node ? animate(node->x, x).animate(node->y, y) : withoutNode();
}

ValueTween& ValueTween::scaleTo(double scale) {
    auto* node = dynamic_cast<DisplayNode*>(_target.get());
    return node ? animate(node->scaleX, scale).animate(node->scaleY, scale) : withoutNode();
}

ValueTween& ValueTween::fadeTo(double alpha) {
    auto* node = dynamic_cast<DisplayNode*>(_target.get());
    return node ? animate(node->alpha, alpha) : withoutNode();
}

// A target that has gone makes the call do nothing; a living one of the wrong type is an error in
// the calling code.
ValueTween& ValueTween::withoutNode() {
    if (_target)
        throw std::logic_error("this tween's target is not a display node");
    return *this;
}

ValueTween& ValueTween::delay(double seconds) {
    // The delay is time below zero that has to run out first. It replaces the time so far, so a
    // second call does not add to the first.
    _time = -seconds;
    return *this;
}

ValueTween& ValueTween::repeat(int legs, bool reverse) {
    _legs = legs;
    _reverse = reverse;
    return *this;
}

void ValueTween::advanceTime(double seconds) {
    if (!_target || _complete) {
        leaveClock();
        return;
    }
    _time += seconds;
    if (_time <= TIME_TOLERANCE)
        return;
    if (!std::exchange(_started, true)) {
        // Start values are taken again here, as the properties may have changed during the delay.
        for (Move& move : _moves)
            move.start = *move.property;
        if (!notify(started))
            return;
    }
    // A long frame can finish several legs: with a duration of 1, three legs and a time of 2.3,
    // two are completed and the third is left at 0.3.
    while (_time >= _duration - TIME_TOLERANCE) {
        applyProgress(1);
        _time -= _duration;
        if (++_legsDone == _legs) {
            // The tween is finished and off the clock before listeners hear of it, so that one of
            // them can reset it and use it again.
            _complete = true;
            leaveClock();
            if (notify(updated))
                completed.dispatch();
            return;
        }
        if (!notify(updated) || !notify(repeated) || _time <= TIME_TOLERANCE)
            return;
    }
    applyProgress(_time / _duration);
    updated.dispatch();
}

void ValueTween::applyProgress(double progress) {
    // Legs count from 0, so the odd ones run back: a quarter of the way through, the curve is read
    // at 0.75.
    const bool backwards = _reverse && _legsDone % 2 == 1;
    const double share = ease(_transition, backwards ? 1 - progress : progress);
    for (const Move& move : _moves)
        *move.property = std::lerp(move.start, move.end, share);
}

bool ValueTween::notify(const EventSignal<>& signal) {
    const Watch<ValueTween> self(this);
    const int resetsBefore = _resetCount;
    const bool wasOnClock = isOnClock();
    signal.dispatch();
    // `self` is tested first, because the members may be read only if the tween has survived its
    // listeners.
    return self && _target && _resetCount == resetsBefore && isOnClock() == wasOnClock;
}

} // namespace tindravel
