/*
 * Starts the loading of the shared assets and, once they are ready, builds the background, the
 * loading indicator and the switcher with its screens. The static getters reach all of these
 * through the one current instance.
 */
#include "game/screens/HandleScreensMenu.h"

#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleCreditsScreen.h"
#include "game/screens/HandleLevelsChoiceScreen.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/HudMenuScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MenuGameScreen.h"
#include "game/screens/OptionsScreen.h"
#include "game/screens/VideoChoiceScreen.h"

namespace tindravel {

HandleScreensMenu::HandleScreensMenu() {
    // Set before anything is built: until init() has run, the getters other than timerDelay()
    // would dereference null pointers.
    _current = this;
    _assets.addEventListenerOnce(Constants::RESOURCES_MENU_READY, *this, [this] { init(); });
}

HandleScreensMenu::~HandleScreensMenu() {
    _current = nullptr;
}

void HandleScreensMenu::init() {
    _backMenu = &add<BackgroundMenu>();
    // Owned here rather than added as a child, since screens put it on display and take it off
    // themselves.
    _loadingScreen = makeOwned<LoadingScreen>();
    _screenNavigator = &add<ScreenSwitcher>();

    ScreenSwitcher& screens = *_screenNavigator;
    screens.registerScreen("mainMenu", {makeOwned<MainMenuScreen>()});
    screens.registerScreen("handleMenuChaptersChoice", {makeOwned<HandleMapScreen>()});
    screens.registerScreen("handleMenuLevelsChoice", {makeOwned<HandleLevelsChoiceScreen>()});
    screens.registerScreen("handleCredits", {makeOwned<HandleCreditsScreen>()});
    // The pairs match an event of the screen with the screen it leads to: "video" opens the video
    // choice, whose "complete" leads back here.
    screens.registerScreen("options", {makeOwned<OptionsScreen>(),
                                       {{"complete", "mainMenu"}, {"game", "menuGame"}, {"video", "video"}}});
    screens.registerScreen("hudGame", {makeOwned<HudMenuScreen>()});
    screens.registerScreen("menuGame", {makeOwned<MenuGameScreen>(), {{"complete", "hudGame"}}});
    screens.registerScreen("video", {makeOwned<VideoChoiceScreen>(), {{"complete", "options"}}});

    // The first screen comes without a slide.
    screens.switchToScreen("mainMenu");
    _transitionManager = makeOwned<SlideTransition>(screens, Constants::TIME_TRANSITIONS_MENU);
    // Comes last, because listeners may use the getters, transitionManager() included.
    dispatchEvent(Constants::SHOW_MENU_INIT);
}

} // namespace tindravel
