#include "display/Transition.h"

namespace tindravel {
namespace {

// Each curve is written as it starts from rest; the other forms mirror it.
using Curve = double (*)(double);

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    constexpr double PULL = 1.70158; // overshoots by a tenth
    return t * t * ((PULL + 1) * t - PULL);
}

/// A ball's fall and three rebounds, each half as long as the one before, played backwards.
double bounce(double t) {
    struct Arc {
        double apex, halfLength;
    };
    constexpr Arc ARCS[] = {{0, 1}, {1.5, 0.5}, {2.25, 0.25}, {2.625, 0.125}};
    const double time = (1 - t) * 2.75;
    for (const auto& [apex, halfLength] : ARCS)
        if (time < apex + halfLength)
            return halfLength * halfLength - (time - apex) * (time - apex);
    return 0;
}

double out(Curve curve, double t) {
    return 1 - curve(1 - t);
}

double inOut(Curve curve, double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

double ease(Transition transition, double progress) {
    if (progress <= 0 || progress >= 1)
        return progress <= 0 ? 0 : 1;
    switch (transition) {
    case Transition::Linear:
        break;
    case Transition::EaseOut:
        return out(cubic, progress);
    case Transition::EaseInOut:
        return inOut(cubic, progress);
    case Transition::EaseInBack:
        return back(progress);
    case Transition::EaseOutBack:
        return out(back, progress);
    case Transition::EaseInOutBack:
        return inOut(back, progress);
    case Transition::EaseOutBounce:
        return out(bounce, progress);
    case Transition::EaseInOutBounce:
        return inOut(bounce, progress);
    }
    return progress;
}

} // namespace tindravel
