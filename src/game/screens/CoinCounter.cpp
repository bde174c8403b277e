/*
 * Adds up the coins saved for one chapter or for all open ones, and writes the sum over the number
 * that could be had.
 */
#include "game/screens/CoinCounter.h"

#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/AssetsInit.h"

namespace tindravel {
namespace {

constexpr int COINS_PER_LEVEL = 3;

int coinsOf(const SavedChapter& chapter) {
    int coins = 0;
    for (const auto& level : chapter.levels)
        coins += level.collectable;
    return coins;
}

} // namespace

CoinCounter::CoinCounter() : _text(addLabel(*this, "", 40)) {
    DisplayImage& coin = addPicture(*this, AssetsInit::menuCommonAtlas().texture("coin0003"), 0.7);
    // Pivoted on its top right corner, the coin keeps 7 design pixels from the right edge whatever
    // its width.
    coin.alignPivot(1, 0);
    coin.setPosition(dp({DESIGN_WIDTH - 7, 5}));

    // The box has no width, so the text grows leftwards from the coin.
    _text.hAlign = HAlign::Right;
    _text.boxSize.y = coin.height();
    _text.setPosition({coin.bounds().x - dp(6), coin.y});
}

void CoinCounter::countChapter(int chapter) {
    show(coinsOf(GameData::XML_GAME.chapters.at(chapter - 1)), 1);
}

void CoinCounter::countOpenChapters() {
    int coins = 0;
    for (const SavedChapter& chapter : GameData::XML_GAME.chapters)
        if (chapter.available)
            coins += coinsOf(chapter);
    // Closed chapters add no coins but count in the total, which therefore stays the same as
    // chapters open.
    show(coins, Constants::NUM_TOT_CHAP);
}

void CoinCounter::show(int coins, int chapters) {
    // One chapter gives 1 * 14 * 3 = 42.
    const int possible = chapters * Constants::NUM_TOT_LIVEL_FOR_CHAP * COINS_PER_LEVEL;
    _text.setText(std::to_string(coins) + '/' + std::to_string(possible));
}

} // namespace tindravel
