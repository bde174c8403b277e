// The fan of a wind zone, which shakes while it runs.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class DisplayImage;
class FrameClip;

class LinearGravityView : public MySceneSprite {
public:
    /// Faces the way the wind blows, a unit vector along one of the axes.
    void setPositionGraphics(Vec2 direction);
    void emitterOnView(bool on);
    void update(double timeDelta) override;

protected:
    void initialize() override;

private:
    DisplayImage* _still = nullptr;
    FrameClip* _running = nullptr;
    Vec2 _shakeAxis;
    int _framesRunning = 0;
};

} // namespace tindravel
