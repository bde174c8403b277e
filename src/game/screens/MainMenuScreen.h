// The first screen: the logo, and Play, Options, Info and Exit on a pipe. It owns the chapter map's
// view, which it starts loading at once, and hands over to the map on Play.
#pragma once

#include "game/screens/MapScreenView.h"
#include "game/screens/StoryVideo.h"
#include "ui/NavigatorScreen.h"

namespace tindravel {

class MainMenuScreen : public NavigatorScreen {
public:
    /// Returns to the main menu, with its logo and buttons back in place.
    static void open();

    void showLogo();
    void enableButtonMenu(bool enabled) { _container.touchable = enabled; }

protected:
    void initialize() override;

private:
    void createButtons();
    void play();
    void goToMap();

    DisplaySprite _container;
    DisplaySprite _containerLogo;
    Owned<MapScreenView> _mapView;
    StoryVideo _introduction;
};

} // namespace tindravel
