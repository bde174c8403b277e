// For a while the whole level falls upwards, three times as hard. A catapult point's catch, a teleporter or
// the bar's button ends it early.
#pragma once

#include "game/powerUp/APUEffect.h"

#include <optional>

namespace tindravel {

class InvertGravity : public APUEffect {
public:
    explicit InvertGravity(const SavedPowerUp& saved) : APUEffect(saved) {}

private:
    void enableEffect() override;
    void disableEffect() override;

    std::optional<Vec2> _levelGravity; ///< Kept while the world's is inverted.
};

} // namespace tindravel
