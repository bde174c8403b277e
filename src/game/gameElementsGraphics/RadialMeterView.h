// A dial of twelve slices around the bulb. It is hidden when made.
#pragma once

#include "display/DisplaySprite.h"

namespace tindravel {

class RadialMeterView : public DisplaySprite {
public:
    RadialMeterView();
};

} // namespace tindravel
