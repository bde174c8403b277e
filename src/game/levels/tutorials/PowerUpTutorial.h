// Makes a level the lesson of a power-up: it starts with none chosen and the bar's finger on the way to
// one. The bar knows which level teaches which, and calls `showTutorial` when that one is confirmed.
#pragma once

#include "game/screens/BarPowerUpHUD.h"
#include "game/screens/HudMenuScreen.h"

namespace tindravel {

template <class Level>
class PowerUpTutorial : public Level {
public:
    using Level::Level;

protected:
    void createResources() override {
        this->_isTutorialPowerUP = true;
        Level::createResources();
        BarPowerUpHUD& bar = this->hud().barPoweUpHud();
        bar.hideButtonConferm();
        bar.showFinger();
    }
};

} // namespace tindravel
