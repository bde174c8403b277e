// A power-up that waits to be collected: its icon on a flickering glow, centred on the origin.
#pragma once

#include "display/DisplaySprite.h"

namespace tindravel {

class PrizeView : public DisplaySprite {
public:
    /// `icon` names a picture of the UI atlas; `size` is what it is drawn at, in pixels.
    PrizeView(std::string_view icon, Vec2 size);
};

/// The index, 0 to 3, of the power-up that a piece's `typePU` names. Throws `FatalError` for any other name.
int powerUpIndex(std::string_view typePU);

} // namespace tindravel
