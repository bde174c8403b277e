// A screen of a ScreenSwitcher. It builds its content when it is first shown, and is found as it was
// left at every later showing.
#pragma once

#include <functional>

#include "display/DisplaySprite.h"

namespace tindravel {

class ScreenSwitcher;

class NavigatorScreen : public DisplaySprite {
public:
    /// The switcher it is registered with.
    ScreenSwitcher& owner() const { return *_owner; }

    /// Answers the device's back key while this is the shown screen, even when hidden or untouchable.
    std::function<void()> backKeyHandler;

protected:
    /// Runs once, inside the first switchToScreen that asks for this screen.
    virtual void initialize() {}

private:
    friend class ScreenSwitcher;

    ScreenSwitcher* _owner = nullptr;
    bool _initialized = false;
};

} // namespace tindravel
