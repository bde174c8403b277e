/*
 * Keeps the registered screens for its whole life and moves them on and off the display. A switch
 * settles _shown and the trail first, then the children, and builds the arriving screen last. With
 * a transition attached, the leaving screen stays on the display until finishSwitch clears it
 * away.
 */
#include "ui/ScreenSwitcher.h"

#include <algorithm>
#include <stdexcept>

#include "display/Stage.h"
#include "ui/SlideTransition.h"

namespace tindravel {

ScreenSwitcher::ScreenSwitcher() {
    stage().backKeyPressed.add(*this, [this] {
        if (_shown && _shown->backKeyHandler)
            _shown->backKeyHandler();
    });
}

void ScreenSwitcher::onRetire() {
    // Cleared before the screens go, since it points at one of them.
    _shown = nullptr;
    _screens.clear();
    DisplaySprite::onRetire();
}

void ScreenSwitcher::registerScreen(const std::string& id, ScreenEntry entry) {
    NavigatorScreen* added = entry.screen.get();
    added->_owner = this;
    for (const auto& [event, destination] : entry.routes)
        added->addEventListener(event, *this, [this, added, id = destination] {
            // A screen that is sliding out can still send events, and these must not switch again.
            // The destination is looked up only now, so it may be registered after this screen.
            if (_shown == added)
                switchToScreen(id);
        });
    if (!_screens.try_emplace(id, std::move(entry.screen)).second)
        throw std::logic_error("two screens are called " + id);
}

NavigatorScreen& ScreenSwitcher::screen(std::string_view id) const {
    const auto found = _screens.find(id);
    if (found == _screens.end())
        throw std::out_of_range("no screen is called " + std::string(id));
    return *found->second;
}

// The view points into the trail, so copy it if it must last beyond the next switch.
std::string_view ScreenSwitcher::shownScreenId() const {
    return _trail.empty() ? std::string_view() : _trail.back();
}

NavigatorScreen& ScreenSwitcher::switchToScreen(std::string_view id) {
    NavigatorScreen& arriving = screen(id);
    if (&arriving == _shown)
        return arriving;

    NavigatorScreen* leaving = std::exchange(_shown, &arriving);
    const bool goesBack = recordVisit(id);
    // Also takes off a screen left over from a slide that this switch cuts short.
    removeChildren();
    if (leaving && _transition) {
        addChild(*leaving);
        _transition->start(*leaving, arriving, goesBack);
    }
    addChild(arriving);
    // Marked before the call, so that a switch made inside initialize cannot build the screen
    // twice.
    if (!std::exchange(arriving._initialized, true))
        arriving.initialize();
    return arriving;
}

// From a trail of home, map, level, a visit to map cuts it to home, map and returns true. A visit
// to shop would append it and return false.
bool ScreenSwitcher::recordVisit(std::string_view id) {
    const auto earlier = std::ranges::find(_trail, id);
    if (earlier == _trail.end()) {
        _trail.emplace_back(id);
        return false;
    }
    _trail.erase(earlier + 1, _trail.end());
    return true;
}

// Needs a shown screen. The signal goes last, so that a listener may switch again without this
// code undoing it.
void ScreenSwitcher::finishSwitch() {
    removeChildren();
    addChild(*_shown);
    slideFinished.dispatch();
}

} // namespace tindravel
