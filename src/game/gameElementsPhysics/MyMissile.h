// A caterpillar's bomb. It flies without gravity and bounces, until its fuse runs out or it touches a bulb
// that has been launched. Its blast pushes the bulb away, even out of a catapult point.
#pragma once

#include "display/Texture.h"
#include "framework/MissileObject.h"

namespace tindravel {

class MyMissile : public MissileObject {
public:
    explicit MyMissile(const Texture& picture);

    void update(double timeDelta) override;
    void onContactBegin(Contact& contact) override;
    void detonate() override;

protected:
    void prepareFixture() override;
    void onAdded() override;

private:
    void showExplosion();
    void pushBulb();

    int _fuseFramesLeft = 0;
};

} // namespace tindravel
