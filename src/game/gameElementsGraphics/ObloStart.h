// The porthole that the bulb has come through, with a ladder under it. It is only seen.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class ObloStart : public MySceneSprite {
protected:
    void initialize() override;
};

} // namespace tindravel
