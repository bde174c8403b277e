/*
 * Applies a won level in place to the saved game in GameData, and writes it only if it then
 * differs from the snapshot or a power-up was found.
 */
#include "game/utility/HandleDataScore.h"

#include "game/GameData.h"
#include "game/utility/HandleXML_Game.h"

namespace tindravel {

void HandleDataScore::updateScore(int nCollectable, double score, int chap, int level,
                                  std::string_view collectblePU) {
    SavedGame& game = GameData::XML_GAME;
    const SavedGame before = game;

    SavedPowerUp* collected = game.powerUp(collectblePU);
    if (collected)
        collected->available = true;

    // The last level of a chapter opens the next chapter along with its first level; the last
    // level of the last chapter opens nothing.
    if (level < chap * Constants::NUM_TOT_LIVEL_FOR_CHAP)
        game.level(level + 1).available = true;
    else if (chap < Constants::NUM_TOT_CHAP)
        game.level(level + 1).available = game.chapters.at(chap).available = true;

    // A tie keeps the old record, coins included.
    if (SavedLevel& record = game.level(level); score > record.punteggio) {
        record.punteggio = score;
        record.collectable = nCollectable;
    }

    if (collected || game != before)
        HandleXML_Game::saveXML_GAME(game);
}

} // namespace tindravel
