// The one loading indicator: a bulb on a wire above the word LOADING. Whoever waits for a load
// places it, borrows it as a child, and takes it off again.
#pragma once

#include "display/DisplaySprite.h"

namespace tindravel {

class LoadingScreen : public DisplaySprite {
public:
    /// Starts centred.
    LoadingScreen();

    void setPositionCenter();
    /// A little above the centre.
    void setPositionUP();
    /// Above the screen, from where the main menu lowers it.
    void setPositionStartTween();

private:
    double _startTweenY = 0;
};

} // namespace tindravel
