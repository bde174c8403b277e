// The credits: one column that scrolls upwards by a fixed step each frame, and starts over from below.
#pragma once

#include "ui/NavigatorScreen.h"

namespace tindravel {

class HandleCreditsScreen : public NavigatorScreen {
public:
    /// Starts the scroll from the beginning.
    void resetSlideshow();
    void stopSlideshow();

protected:
    void initialize() override;

private:
    void createColumn();
    void onBackButton();

    DisplaySprite _creditsSprite;
};

} // namespace tindravel
