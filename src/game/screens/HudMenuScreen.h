// The controls that lie over a running level: pause, restart and sound buttons, the level's name, the
// power-up bar and the hearts. It is built once and kept; the level drives it.
#pragma once

#include "game/gameElementsGraphics/IndicatoreCuori.h"
#include "game/screens/BarPowerUpHUD.h"
#include "ui/NavigatorScreen.h"

namespace tindravel {

class HudMenuScreen : public NavigatorScreen {
public:
    /// The pipe that joins the HUD to the pause menu while they slide.
    void alphaTubi(double opacity) { _tuboOrizz->alpha = opacity; }
    /// Prepares the label of a new level.
    void update();
    /// Shows the label for a moment.
    void tweenLevelText();

    void updatePU_HUD();
    void enableBarPowerUp() { _barPoweUpHud->enableBarPU_HUD(); }
    void disableBarPowerUp() { _barPoweUpHud->disableBarPU_HUD(); }
    void killBarPowerUp() { _barPoweUpHud->killBarPU_HUD(); }
    BarPowerUpHUD& barPoweUpHud() { return *_barPoweUpHud; }
    IndicatoreCuori& indicatoreScudo() { return *_indicatoreScudo; }

protected:
    void initialize() override;

private:
    void onBackMenu();
    void pause();
    void toggleSound();

    DisplayImage* _tuboOrizz = nullptr;
    TouchButton* _btnAudio = nullptr;
    TextLabel* _textField_labelLevel = nullptr;
    BarPowerUpHUD* _barPoweUpHud = nullptr;
    IndicatoreCuori* _indicatoreScudo = nullptr;
};

} // namespace tindravel
