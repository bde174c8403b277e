// A state with a physics world without gravity, on the test stage.
#pragma once

#include "framework/GameState.h"
#include "framework/PhysicsWorld.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace tindravel {

struct TestState : testing::Test, TestStage {
    TestState() { root.addChild(state); }
    ~TestState() override {
        state.destroy();
        services.freeRetired();
    }

    template <class T>
    T& add(const std::string& name, const Params& params = {}) {
        return state.addObject(make<T>(name, params));
    }

    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            state.update(1.0 / 60);
            services.freeRetired();
        }
    }

    GameState state;
    // The initializer calls add(), which puts the world into state, so state has to stay declared
    // above it. Members are built before the constructor body runs, so the world is already in
    // state when root receives it.
    PhysicsWorld& world = add<PhysicsWorld>("world");
};

} // namespace tindravel
