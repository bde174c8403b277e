// While it exists, a switcher's screens slide side by side: onwards to the left, and back to the
// right when the player returns to a screen they came through.
#pragma once

#include "display/ValueTween.h"

namespace tindravel {

class NavigatorScreen;
class ScreenSwitcher;

class SlideTransition : public Owner {
public:
    SlideTransition(ScreenSwitcher& switcher, double seconds);

    bool isTransitionRunning() const { return _slide.isOnClock(); }

private:
    friend class ScreenSwitcher;
    void start(NavigatorScreen& leaving, NavigatorScreen& arriving, bool goesBack);

    ScreenSwitcher& _switcher;
    double _seconds;
    ValueTween _slide;
};

} // namespace tindravel
