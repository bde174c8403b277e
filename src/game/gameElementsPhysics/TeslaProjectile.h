// One of the boss's bolts. It flies straight until it touches something, fizzles out there, and waits unseen
// until he fires it again. As long as it is seen, its touch loses the level.
#pragma once

#include "display/FrameClip.h"
#include "framework/MissileObject.h"

namespace tindravel {

class TeslaProjectile : public MissileObject {
public:
    static constexpr double RADIUS = 10; ///< Layout units.

    TeslaProjectile();

    /// From wherever it is. `place` is in pixels, `velocity` in metres per second.
    void display(Vec2 place, Vec2 velocity);

    void update(double timeDelta) override;
    void onContactBegin(Contact& contact) override;
    void detonate() override;

protected:
    void prepareBody() override;
    void prepareFixture() override;
    void onAdded() override { removeMe(); }

private:
    void removeMe();

    FrameClip _animation;
    FrameClip _animationExplode;
};

/// The boss or one of his bolts has got the bulb.
void electrocuteBulb();

} // namespace tindravel
