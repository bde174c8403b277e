// The HUD's count of hearts.
#pragma once

#include "display/DisplaySprite.h"

namespace tindravel {

class IndicatoreCuori : public DisplaySprite {
public:
    void reset() {}
    /// A hit takes one heart; otherwise `nRicarica` come back.
    void update(bool /*urto*/, int /*nRicarica*/ = 0) {}
};

} // namespace tindravel
