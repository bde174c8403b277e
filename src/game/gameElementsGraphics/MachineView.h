// A machine of the level sheet that either runs, as a looping clip, or stands still, as one picture.
// It is centred on its origin, and stands still at first.
#pragma once

#include "display/DisplaySprite.h"
#include "display/FrameClip.h"

namespace tindravel {

class MachineView : public DisplaySprite {
public:
    MachineView(std::string_view stillPicture, std::string_view runningClip, double framesPerSecond);

    void setRunning(bool running);
    bool isRunning() const { return _running.visible; }

private:
    DisplayImage& _still;
    FrameClip& _running;
};

} // namespace tindravel
