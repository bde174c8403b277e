// What a level shows over itself once it is won or lost.
#pragma once

#include "display/DisplaySprite.h"
#include "game/levels/LevelStates.h"

namespace tindravel {

class EndGameScreen : public DisplaySprite {
public:
    /// `stato` is `STATO_WINNER` or `STATO_GAMEOVER`.
    void endGameView(StatoGioco /*stato*/, int nCollectable = 0, int rimbalziRimasti = 0) {
        _pointTot = 6000 * nCollectable + 1000 * rimbalziRimasti;
    }
    int pointTot() const { return _pointTot; }

private:
    int _pointTot = 0;
};

} // namespace tindravel
