// The game itself. It learns what device it runs on, shows the start-up picture while the saved game
// and the shared assets load, then hands over to the menus; and it holds play while it has no focus.
// Making one resets all the static holders, so a process may run several games, one after another.
#pragma once

#include "framework/GameEngine.h"

namespace tindravel {

class HandleAssets;
class HandleScreensMenu;
class Intro;

class Tindravel : public GameEngine {
public:
    Tindravel(TextureLoader& textureLoader, AudioOutput& audioOutput);
    ~Tindravel() override;

protected:
    void onRenderContextReady() override;
    void onAppActivated() override;
    void onAppDeactivated() override;

private:
    void createLevelManager();
    void showMenu();

    Owned<Intro> _intro;
    Owned<HandleAssets> _handleAssets;
    Owned<HandleScreensMenu> _handleScreensMenu;
};

} // namespace tindravel
