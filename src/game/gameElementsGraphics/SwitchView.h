// A switch's lever, which flips back and forth, and the puff of smoke in which a one-shot switch breaks.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class AnimationSet;

class SwitchView : public MySceneSprite {
public:
    /// Throws the lever the other way. With `oneTime` the switch then breaks.
    void playAnimation(bool oneTime);

protected:
    void initialize() override;

private:
    void breakDown();

    DisplaySprite* _container = nullptr;
    AnimationSet* _anim = nullptr;
    bool _flagInverted = false; ///< The next throw is backwards.
};

} // namespace tindravel
