// The projector's twinkling dots, each a little smaller than the one before. Places are world pixels.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

#include <array>

namespace tindravel {

class FrameClip;

class TrajectoryView : public MySceneSprite {
public:
    static constexpr int DOTS = 28;

    void showDot(int index, Vec2 place);
    void hideDots();

protected:
    void initialize() override;

private:
    std::array<FrameClip*, DOTS> _dots{};
};

} // namespace tindravel
