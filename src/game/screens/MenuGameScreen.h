// The pause menu: Continue, the level choice, the options and the main menu. The level stays frozen
// beneath it as the HUD left it.
#pragma once

#include "ui/NavigatorScreen.h"

namespace tindravel {

class MenuGameScreen : public NavigatorScreen {
protected:
    void initialize() override;

private:
    void onContinue();
};

} // namespace tindravel
