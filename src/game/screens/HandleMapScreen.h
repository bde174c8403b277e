// The chapter map between the main menu and the level choice: the map view, the coins of all open
// chapters, and Back, after which the map's pictures are released.
#pragma once

#include "ui/NavigatorScreen.h"

namespace tindravel {

class CoinCounter;
class MapScreenView;

class HandleMapScreen : public NavigatorScreen {
public:
    /// The main menu makes and owns it.
    static Watch<MapScreenView> mapScreenView;

    /// Switches to the map, whose view must be built, and lets its open chapters be pressed.
    static void open();
    /// Has the view built, whether or not that has begun or is done, and opens the map after a pause
    /// long enough to read the loading indicator.
    static void loadAndOpen(Owner& waiting);

    /// Recounts the coins.
    void update();

protected:
    void initialize() override;

private:
    void addListenerLocations();
    void onBackButton();

    CoinCounter* _coins = nullptr;
};

} // namespace tindravel
