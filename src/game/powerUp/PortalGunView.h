// The portal gun's cursor, hidden until it is aimed, and the exit portal that takes its place.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class DisplayImage;
class FrameClip;
class ValueTween;

class PortalGunView : public MySceneSprite {
public:
    static constexpr double SHUT_SCALE = 0.03;

    /// How both ends of a portal come and go. Shutting waits until the bulb is through.
    static void open(DisplayNode& end, double scale);
    static ValueTween& shut(DisplayNode& end);

    /// `place` is in world pixels.
    void showCursor(Vec2 place, bool isFree);
    void showViewPortaleOut();
    void hidePortale();

protected:
    void initialize() override;

private:
    DisplayImage* _cursorOk = nullptr;
    DisplayImage* _cursorNo = nullptr;
    FrameClip* _mcPortaleOut = nullptr;
};

} // namespace tindravel
