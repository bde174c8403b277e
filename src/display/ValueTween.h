// Moves numbers of one target to end values. It runs while it is on the animation clock, and leaves
// the clock when it completes or its target retires. Start values are read when the delay has passed.
// Keep one as a member to pause or re-aim it; for a one-off, use AnimationClock::tween.
#pragma once

#include <vector>

#include "display/Animatable.h"
#include "display/Transition.h"
#include "runtime/EventSignal.h"

namespace tindravel {

class ValueTween : public Owner, public Animatable {
public:
    static constexpr int ENDLESS = 0;

    ValueTween() = default;
    ValueTween(Owner& target, double seconds, Transition transition = Transition::Linear);

    /// As new: no moves, delay, repeats or listeners. It stays on the clock, or off it.
    ValueTween& reset(Owner& target, double seconds, Transition transition = Transition::Linear);

    /// `property` must live as long as the target: normally it is one of its members.
    ValueTween& animate(double& property, double endValue);
    // For a target that is a DisplayNode.
    ValueTween& moveTo(double x, double y);
    ValueTween& scaleTo(double scale);
    ValueTween& fadeTo(double alpha);

    ValueTween& delay(double seconds);
    /// `legs` counts every run, the first included. With `reverse` every second leg runs backwards.
    ValueTween& repeat(int legs, bool reverse = false);

    const Owner* target() const { return _target; }
    bool isComplete() const { return _complete; }
    void advanceTime(double seconds) override;

    EventSignal<> started;
    EventSignal<> updated;
    /// At the end of every leg but the last.
    EventSignal<> repeated;
    EventSignal<> completed;

protected:
    void onRetire() override { leaveClock(); }

private:
    struct Move {
        double* property;
        double start;
        double end;
    };

    ValueTween& withoutNode();
    void applyProgress(double progress);
    /// False when a listener has stopped or re-aimed the tween, or retired its target.
    bool notify(const EventSignal<>& signal);

    Watch<Owner> _target;
    std::vector<Move> _moves;
    Transition _transition = Transition::Linear;
    double _duration = 0;
    double _time = 0; ///< Into the current leg; negative during the delay.
    int _legs = 1;
    int _legsDone = 0;
    int _resetCount = 0;
    bool _reverse = false;
    bool _started = false;
    bool _complete = false;
};

} // namespace tindravel
