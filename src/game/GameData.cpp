/*
 * Fills in the levels table and restarts the shared progress, but leaves XML_GAME alone.
 */
#include "game/GameData.h"

#include "game/levels/LevelsTable.h"

namespace tindravel {

GameData::GameData() {
    _levels = levelsTable();
    CURRENT_LEVEL = CURRENT_CHAPTER = PREC_CURRENT_CHAPTER = 1;
    INDEX_CURRENT_POWERUP = -1;
    COLLECTABLE.clear();
}

} // namespace tindravel
