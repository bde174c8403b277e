// For a while every monster of the level stands still. It has no power-up index, so no bar offers it.
#pragma once

#include "game/powerUp/APUEffect.h"

namespace tindravel {

class ParalizeMonster : public APUEffect {
public:
    explicit ParalizeMonster(const SavedPowerUp& saved) : APUEffect(saved) {}

    void stopSoundsPowerUp() override;

private:
    void enableEffect() override;
    void disableEffect() override;
};

} // namespace tindravel
