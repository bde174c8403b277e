/*
 * Hangs the menu's buttons and logo on pipes and leads to the chapter map, by way of the
 * introduction if its video has not been played. initialize() creates the map view and starts its
 * load, so goToMap() either opens a finished map or lowers the loading indicator together with the
 * logo and leaves the rest to HandleMapScreen::loadAndOpen(). open() undoes what that drop
 * changed: the logo's place, the borrowed indicator and the disabled buttons.
 */
#include "game/screens/MainMenuScreen.h"

#include "display/AnimationClock.h"
#include "display/AssetRegistry.h"
#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/HandleCreditsScreen.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MenuFrame.h"
#include "game/screens/OptionsScreen.h"
#include "game/utility/HandleAssets.h"
#include "game/utility/HandleScale.h"
#include "runtime/Device.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

constexpr double PIPE_X = 804;
constexpr double DROP_IN_SECONDS = 0.6;

/// Top edges of Play, Options, Info and Exit, in design pixels times the aspect ratio.
constexpr std::array BUTTON_TOPS{20, 290, 510, 730};
// The last entry is never read, as no Exit is hung on iOS; it gives both arrays the same type,
// which createButtons() needs to bind one reference to either.
constexpr std::array BUTTON_TOPS_IOS{90, 380, 620, 0};

void quit() {
    if (!Constants::PLAYING_VIDEO)
        runtime().device.quit();
}

} // namespace

void MainMenuScreen::open() {
    auto& menu = openScreen<MainMenuScreen>("mainMenu");
    menu.showLogo();
    menu.enableButtonMenu(true);
}

void MainMenuScreen::initialize() {
    addHorizontalPipe(*this, PIPE_X, DESIGN_WIDTH);
    addVerticalPipe(*this, PIPE_X, 0, designHeight(), PipeWidth::Wide);
    addPicture(_containerLogo, HandleAssets::assets().textureByName("mainImage"), 1.2)
        .setPosition(dp({70, 150 / HandleScale::ASPECT_RATIO}));
    createButtons();
    addChild(_container);
    addChild(_containerLogo);

    _mapView = makeOwned<MapScreenView>();
    // A bare pointer to the view, which this screen goes on owning.
    HandleMapScreen::mapScreenView = _mapView.get();
    _mapView->loadGraphics();
}

void MainMenuScreen::createButtons() {
    const double ratio = HandleScale::ASPECT_RATIO;
    const auto& tops = Constants::IOS ? BUTTON_TOPS_IOS : BUTTON_TOPS;
    const auto hang = [&](std::string_view picture, std::function<void()> action) {
        // The number of buttons hung so far picks the entry, so the top must be read before
        // addPushButton() adds a child, and the calls below must keep the arrays' order. With a
        // ratio of 1.5, Options hangs at 290 / 1.5 = 193.3.
        const double top = tops.at(_container.children().size()) / ratio;
        TouchButton& button = addPushButton(_container, picture, std::move(action));
        button.alignPivot(0.5, 0);
        button.setPosition(dp({PIPE_X, top}));
    };

    hang("play", clickThenGuarded([this] { play(); }));
    hang("options", clickThenGuarded([] { OptionsScreen::open(OptionsScreen::MenuBack::MainMenu); }));
    hang("info", clickThenGuarded([] { openScreen<HandleCreditsScreen>("handleCredits").resetSlideshow(); }));
    if (!Constants::IOS) {
        hang("exit", quit);
        backKeyHandler = quit;
    }
    _container.y = std::floor(dp(90 / (ratio * ratio)));
}

void MainMenuScreen::showLogo() {
    _containerLogo.removeChild(HandleScreensMenu::loadingScreen());
    _containerLogo.y = 0;
}

void MainMenuScreen::play() {
    if (GameData::XML_GAME.videos.front().played) {
        goToMap();
        return;
    }
    _introduction.play({.number = 0,
                        .locked = this,
                        .music = MENU_MUSIC,
                        .musicAfter = StoryVideo::MusicAfter::FadedIn,
                        .then = [this] { goToMap(); }});
}

void MainMenuScreen::goToMap() {
    if (_mapView->isSet()) {
        HandleMapScreen::open();
        return;
    }
    // Stops a second tap from starting another drop; open() enables the buttons again.
    enableButtonMenu(false);
    LoadingScreen& indicator = HandleScreensMenu::loadingScreen();
    indicator.setPositionStartTween();
    _containerLogo.addChild(indicator);
    animationClock()
        .tween(_containerLogo, DROP_IN_SECONDS, Transition::EaseInOutBack)
        .moveTo(0, dp(designHeight() - 80))
        .completed.add(*this, [this] { HandleMapScreen::loadAndOpen(*this); });
}

} // namespace tindravel
