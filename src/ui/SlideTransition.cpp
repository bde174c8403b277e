#include "ui/SlideTransition.h"

#include "display/Stage.h"
#include "ui/ScreenSwitcher.h"

namespace tindravel {

SlideTransition::SlideTransition(ScreenSwitcher& switcher, double seconds)
    : _switcher(switcher), _seconds(seconds) {
    switcher._transition = this;
}

void SlideTransition::start(NavigatorScreen& leaving, NavigatorScreen& arriving, bool goesBack) {
    const double offset = goesBack ? -stage().stageWidth : stage().stageWidth;
    // The leaving screen may itself be halfway in; it turns round from there.
    arriving.x = leaving.x + offset;
    _slide.reset(_switcher, _seconds, Transition::EaseOut).animate(leaving.x, -offset).animate(arriving.x, 0);
    _slide.completed.add(*this, [this] { _switcher.finishSwitch(); });
    animationClock().add(_slide);
}

} // namespace tindravel
