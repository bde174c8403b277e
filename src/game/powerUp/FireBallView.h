// The fire ball's flame, hidden until it is aimed. Places and the radius are world pixels.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class MyParticle;

class FireBallView : public MySceneSprite {
public:
    explicit FireBallView(double radius) : _radius(radius) {}

    /// New flames rise from here; the old ones stay behind as a tail.
    void burnAt(Vec2 place);

protected:
    void initialize() override;

private:
    double _radius;
    MyParticle* _particle = nullptr;
};

} // namespace tindravel
