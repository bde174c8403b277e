// The screen that lies over a running level.
#pragma once

#include "game/gameElementsGraphics/IndicatoreCuori.h"
#include "game/screens/BarPowerUpHUD.h"
#include "ui/NavigatorScreen.h"

namespace tindravel {

class HudMenuScreen : public NavigatorScreen {
public:
    void alphaTubi(double /*alpha*/) {}
    /// Prepares the label of a new level.
    void update() {}
    void tweenLevelText() {}
    void updatePU_HUD() {}
    void enableBarPowerUp() {}
    void disableBarPowerUp() {}
    BarPowerUpHUD& barPoweUpHud() { return _bar; }
    IndicatoreCuori& indicatoreScudo() { return _hearts; }

private:
    BarPowerUpHUD _bar;
    IndicatoreCuori _hearts;
};

} // namespace tindravel
