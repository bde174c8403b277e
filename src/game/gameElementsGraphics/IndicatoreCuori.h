// The HUD's count of hearts: how many more hits the bulb can take before the one that breaks him. It
// only shows; the level keeps its own count. Laid out in pixels of the asset set.
#pragma once

#include "display/DisplaySprite.h"
#include "display/TextLabel.h"

namespace tindravel {

class IndicatoreCuori : public DisplaySprite {
public:
    static constexpr int FULL = 5;

    IndicatoreCuori();

    void reset() { show(FULL); }
    /// A hit takes one heart; otherwise `nRicarica` come back.
    void update(bool urto, int nRicarica = 0) { show(_salute + (urto ? -1 : nRicarica)); }

private:
    void show(int hearts);

    TextLabel& _textFieldNum;
    int _salute = FULL;
};

} // namespace tindravel
