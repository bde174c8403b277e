/*
 * Keeps a still picture and a clip as children on the same centre and shows one of them at a time,
 * so switching creates nothing and the clip's visibility doubles as the running state.
 */
#include "game/gameElementsGraphics/MachineView.h"

#include "display/AnimationClock.h"
#include "game/gameElementsGraphics/Centred.h"
#include "game/utility/HandleLayoutObjects.h"

namespace tindravel {

MachineView::MachineView(std::string_view stillPicture, std::string_view runningClip, double framesPerSecond)
    : _still(addCentred(*this, HandleLayoutObjects::textureAtlasLevel.texture(stillPicture))),
      _running(addCentred<FrameClip>(*this, HandleLayoutObjects::textureAtlasLevel.frames(runningClip),
                                     framesPerSecond)) {
    animationClock().add(_running);
    // Without this both pictures would start out visible, one over the other.
    setRunning(false);
}

void MachineView::setRunning(bool running) {
    _still.visible = !running;
    _running.visible = running;
    if (running)
        _running.play();
    else
        _running.stop();
}

} // namespace tindravel
