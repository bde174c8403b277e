// The menu layer: the menus' background and the switcher with the game's eight screens, the HUD among
// them. It loads the shared assets, builds itself and sends "show menu init"; the static getters may be
// used from then on.
#pragma once

#include "game/utility/AssetsInit.h"
#include "runtime/IntervalTimer.h"
#include "ui/ScreenSwitcher.h"
#include "ui/SlideTransition.h"

namespace tindravel {

class BackgroundMenu;
class LoadingScreen;

class HandleScreensMenu : public DisplaySprite {
public:
    HandleScreensMenu();
    ~HandleScreensMenu() override;

    static ScreenSwitcher& screenNavigator() { return *_current->_screenNavigator; }
    static SlideTransition& transitionManager() { return *_current->_transitionManager; }
    static bool isTransitionRunning() { return transitionManager().isTransitionRunning(); }
    static BackgroundMenu& backMenu() { return *_current->_backMenu; }
    /// On no display until whoever is loading adds it to one.
    static LoadingScreen& loadingScreen() { return *_current->_loadingScreen; }
    /// Fires once, two seconds after a start: the least time for which the map is seen loading.
    static IntervalTimer& timerDelay() { return _current->_timerDelay; }

private:
    void init();

    static inline HandleScreensMenu* _current = nullptr;

    AssetsInit _assets;
    IntervalTimer _timerDelay{2000, 1};
    BackgroundMenu* _backMenu = nullptr;
    ScreenSwitcher* _screenNavigator = nullptr;
    Owned<LoadingScreen> _loadingScreen;
    Owned<SlideTransition> _transitionManager;
};

} // namespace tindravel
