/*
 * Builds a new player's game, finds power-ups and levels in it, and merges another game's progress
 * into it. Lookups hand out pointers and references into the game itself, so changes through them
 * are changes to the game.
 */
#include "game/SavedGame.h"

#include <algorithm>
#include <utility>

namespace tindravel {

SavedGame SavedGame::firstStart() {
    constexpr bool OWNED = Constants::DEBUG_SBLOCCO_POWER_UP;
    SavedGame game;
    game.powerUps = {{{OWNED, 0, 10, 10}, {OWNED, 0, 0, 5000}, {OWNED, 1, 0, 1300}, {OWNED, 1, 0, 30000}}};
    for (SavedChapter& chapter : game.chapters)
        chapter.available = Constants::DEBUG_SBLOCCO_LEVELS;
    game.chapters.front().available = game.level(1).available = true;
    game.path = Constants::DIRECTORY_EXPANSION_FILES;
    // Empty until start-up has asked the device for its version.
    game.version = Constants::APPLICATION_VERSION;
    return game;
}

SavedPowerUp* SavedGame::powerUp(std::string_view name) {
    const auto found = std::ranges::find(POWER_UP_NAMES, name);
    return found == POWER_UP_NAMES.end() ? nullptr : &powerUps[found - POWER_UP_NAMES.begin()];
}

SavedLevel& SavedGame::level(int number) {
    // as_const selects the const overload; without it this one would call itself.
    return const_cast<SavedLevel&>(std::as_const(*this).level(number));
}

const SavedLevel& SavedGame::level(int number) const {
    // Level 30 gives 29 / 14 = 2 and 29 % 14 = 1, the second level of the third chapter. Numbers
    // outside 1 to 98 make one of the at calls throw.
    return chapters.at((number - 1) / Constants::NUM_TOT_LIVEL_FOR_CHAP)
        .levels.at((number - 1) % Constants::NUM_TOT_LIVEL_FOR_CHAP);
}

void SavedGame::merge(const SavedGame& other, Records keep) {
    for (std::size_t index = 0; index < powerUps.size(); ++index)
        powerUps[index].available |= other.powerUps[index].available;

    for (std::size_t index = 0; index < videos.size(); ++index) {
        videos[index].available |= other.videos[index].available;
        videos[index].played |= other.videos[index].played;
    }

    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        // Flags are only ever switched on. A chapter closed in both games is skipped with its
        // levels.
        chapters[chapter].available |= other.chapters[chapter].available;
        if (!chapters[chapter].available)
            continue;
        for (std::size_t index = 0; index < chapters[chapter].levels.size(); ++index) {
            SavedLevel& ours = chapters[chapter].levels[index];
            const SavedLevel& theirs = other.chapters[chapter].levels[index];
            ours.available |= theirs.available;
            // With one coin each and 12000 points against our 11000, WithMoreCoins keeps ours and
            // BetterInBoth takes theirs.
            const bool better = keep == Records::WithMoreCoins
                                    ? theirs.collectable > ours.collectable
                                    : theirs.collectable >= ours.collectable &&
                                          theirs.punteggio >= ours.punteggio && theirs != ours;
            if (ours.available && better) {
                // Coins and score are copied together, so that the pair still belongs to one
                // record.
                ours.collectable = theirs.collectable;
                ours.punteggio = theirs.punteggio;
            }
        }
    }
}

} // namespace tindravel
