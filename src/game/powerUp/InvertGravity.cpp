/*
 * Scales the world's own gravity vector in place, after keeping a copy from which the end restores
 * it.
 */
#include "game/powerUp/InvertGravity.h"

#include "framework/PhysicsWorld.h"
#include "game/levels/ALevel.h"

namespace tindravel {

namespace {

constexpr double GRAVITY_FACTOR = -3;

} // namespace

void InvertGravity::enableEffect() {
    Vec2& gravity = _level.getPhysicsWorld().worldGravity;
    _levelGravity = gravity;
    gravity *= GRAVITY_FACTOR;
}

void InvertGravity::disableEffect() {
    APUEffect::disableEffect();
    // Empty if the effect is killed before its first frame; the world's gravity was then never
    // touched.
    if (_levelGravity)
        _level.getPhysicsWorld().worldGravity = *_levelGravity;
}

} // namespace tindravel
