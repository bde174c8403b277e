// The levels table, and what screens and levels share of the game in progress. Making one starts that
// state afresh.
#pragma once

#include <string>

#include "framework/GameEngine.h"
#include "game/SavedGame.h"

namespace tindravel {

class GameData : public GameDataBase {
public:
    GameData();

    static void storageXML(const SavedGame& game) { XML_GAME = game; }

    static inline int CURRENT_LEVEL = 1;          ///< Across the game, 1 to 98.
    static inline int CURRENT_CHAPTER = 1;        ///< 1 to 7.
    static inline int PREC_CURRENT_CHAPTER = 1;   ///< Of the last level whose play started.
    static inline int INDEX_CURRENT_POWERUP = -1; ///< The armed one, or -1.
    /// The name of the power-up collected in the running level, or empty.
    static inline std::string COLLECTABLE;
    /// Read and changed in place; HandleXML_Game::saveXML_GAME makes a change last.
    static inline SavedGame XML_GAME;
};

} // namespace tindravel
