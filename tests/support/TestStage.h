// A stage of 1280 x 720 on the test runtime, with pictures that have a size and no pixels.
#pragma once

#include "display/PictureHeader.h"
#include "display/Stage.h"
#include "support/TestRuntime.h"

namespace tindravel {

struct TestStage : TestRuntime {
    /// Advances the clock, the animations and the frame event.
    void runFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            root.advanceTime(services.advanceFrame());
    }

    void tap(Vec2 position) {
        root.touchDown(0, position);
        root.touchUp(0, position);
    }

    /// A whole page of its own.
    Texture picture(const std::string& name, int width, int height) {
        return Texture::whole(*pages.emplace_back(makeOwned<TexturePage>(name, width, height)), name);
    }

    SizeOnlyTextureLoader loader;
    Stage root{loader, device.screen.width, device.screen.height};
    std::vector<Owned<TexturePage>> pages;
};

} // namespace tindravel
