// A level under water: the layout sets the gravity, the water drags on the flying bulb, and his trail is
// of bubbles.
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

class WaterLevel : public ChapterLevel {
public:
    using ChapterLevel::ChapterLevel;

protected:
    void handleGravity() override;
    void createParticleBulb() override;
    void updateLevel(double timeDelta) override;

private:
    StatoGioco _statoGiocoPrec = STATO_POWERUP; ///< What the previous frame ended with.
};

} // namespace tindravel
