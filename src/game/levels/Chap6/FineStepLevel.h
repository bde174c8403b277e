// A level whose world takes finer steps than the usual thirtieth of a second, for truer orbits round its
// coils. The step reaches the world through bullet time, so only from the first launch on.
#pragma once

#include "game/Constants.h"
#include "game/levels/ChapterLevel.h"

namespace tindravel {

template <int STEPS_PER_SECOND>
class FineStepLevel : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

    void destroy() override {
        Constants::PHYSICS_STEP = Constants::NORMAL_PHYSICS_STEP;
        ChapterLevel::destroy();
    }

protected:
    void handleGravity() override {
        ChapterLevel::handleGravity();
        Constants::PHYSICS_STEP = 1.0 / STEPS_PER_SECOND;
    }
};

} // namespace tindravel
