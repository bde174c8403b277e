// What every physics object of the game carries: the flags that a layout sets, and the switch hook.
#pragma once

#include "framework/PhysicsObjectBase.h"

namespace tindravel {

class FrameClip;

class MyAPhysicsObject : public PhysicsObjectBase {
public:
    bool shiftVert = true;          ///< The level's vertical offset is added to the scaled y.
    bool destroyBulb = false;       ///< A contact costs the bulb a shield.
    std::string isAnimated = "no";  ///< "si": the view is a frame clip that the next three flags steer.
    bool playNow = false;           ///< The clip runs from the start.
    bool loopAnimation = false;     ///< The clip loops.
    bool activeAnimContact = false; ///< A contact with the bulb plays the clip.
    bool activeOnlyTime = false;    ///< After its first use the object is off.
    std::string nameView;           ///< The picture's name, which also picks the impact sound.

    void handleAnimationOnContact();
    /// A switch that names this object has been touched.
    virtual void changeStateBySensor() {}

protected:
    void readParameters(const Params& params) override;
    void initialize() override;

    bool _active = true;

private:
    FrameClip* steeredClip() const;
};

} // namespace tindravel
