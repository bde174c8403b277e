/*
 * Reads the layout's flags and lets them steer a view that is a frame clip: `initialize` sets how
 * it starts, and `handleAnimationOnContact` replays it while the object is active.
 */
#include "framework/MyAPhysicsObject.h"

#include "display/FrameClip.h"

namespace tindravel {

void MyAPhysicsObject::readParameters(const Params& params) {
    PhysicsObjectBase::readParameters(params);
    params.read("shiftVert", shiftVert);
    params.read("destroyBulb", destroyBulb);
    params.read("isAnimated", isAnimated);
    params.read("playNow", playNow);
    params.read("loopAnimation", loopAnimation);
    params.read("activeAnimContact", activeAnimContact);
    params.read("activeOnlyTime", activeOnlyTime);
    params.read("nameView", nameView);
}

void MyAPhysicsObject::initialize() {
    if (FrameClip* clip = steeredClip()) {
        clip->loop = loopAnimation;
        if (!playNow)
            clip->stop();
    }
}

void MyAPhysicsObject::handleAnimationOnContact() {
    if (FrameClip* clip = steeredClip(); clip && _active && activeAnimContact) {
        if (!clip->isPlaying())
            clip->restart();
        if (playNow && activeOnlyTime)
            clip->stop();
    }
    // Cleared last, since the check above needs the old value: the first call can still steer the
    // clip, later ones cannot.
    if (activeOnlyTime)
        _active = false;
}

// Null for any other text or class of view; both callers then leave the view alone.
FrameClip* MyAPhysicsObject::steeredClip() const {
    return isAnimated == "si" ? dynamic_cast<FrameClip*>(view()) : nullptr;
}

} // namespace tindravel
