// The curves along which a tween travels. "Back" overshoots its ends; "Bounce" rebounds from them.
#pragma once

namespace tindravel {

enum class Transition {
    Linear,
    EaseOut,
    EaseInOut,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutBounce,
    EaseInOutBounce,
};

/// The share of the way that is covered when `progress`, from 0 to 1, of the time has passed.
double ease(Transition transition, double progress);

} // namespace tindravel
