// A spinning coin.
#pragma once

#include "game/gameElementsGraphics/MySceneSprite.h"

namespace tindravel {

class CoinView : public MySceneSprite {
protected:
    void initialize() override;
};

} // namespace tindravel
