// Owns named screens and shows one at a time. Screens change at once, or with a slide while a
// SlideTransition is attached; either way the new screen is built and counts as shown straight away.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/NavigatorScreen.h"

namespace tindravel {

class SlideTransition;

struct ScreenEntry {
    Owned<NavigatorScreen> screen;
    /// An event that the screen sends while it is shown, and the id of the screen it leads to.
    std::map<std::string, std::string> routes;
};

class ScreenSwitcher : public DisplaySprite {
public:
    ScreenSwitcher();

    void registerScreen(const std::string& id, ScreenEntry entry);

    /// Does nothing when the screen is already shown. Throws std::out_of_range for an unknown id.
    NavigatorScreen& switchToScreen(std::string_view id);
    template <class Screen>
    Screen& switchToScreen(std::string_view id) {
        return dynamic_cast<Screen&>(switchToScreen(id));
    }

    /// Null, and an empty id, before the first switch.
    NavigatorScreen* shownScreen() const { return _shown; }
    std::string_view shownScreenId() const;
    /// Null when the shown screen is of another class.
    template <class Screen>
    Screen* shownScreenAs() const {
        return dynamic_cast<Screen*>(_shown);
    }
    /// Shown or not, and perhaps not built yet.
    NavigatorScreen& screen(std::string_view id) const;

    /// The screen that left is off the display. A slide cut short by another switch does not send it.
    EventSignal<> slideFinished;

protected:
    void onRetire() override;

private:
    friend class SlideTransition;

    /// Returns whether the switch leads back along the way by which the shown screen was reached.
    bool recordVisit(std::string_view id);
    void finishSwitch();

    std::map<std::string, Owned<NavigatorScreen>, std::less<>> _screens;
    std::vector<std::string> _trail; ///< From the first screen to the shown one, without loops.
    NavigatorScreen* _shown = nullptr;
    Watch<SlideTransition> _transition;
};

} // namespace tindravel
