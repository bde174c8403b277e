// A coil's picture, running or still.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class DisplayImage;
class FrameClip;

class RadialGravityView : public MySceneSprite {
public:
    void changeGraphics(bool on);
    /// Holds the pictures, and scales about the coil's centre.
    DisplaySprite& container() const { return *_container; }

protected:
    void initialize() override;

private:
    DisplaySprite* _container = nullptr;
    DisplayImage* _still = nullptr;
    FrameClip* _running = nullptr;
};

} // namespace tindravel
