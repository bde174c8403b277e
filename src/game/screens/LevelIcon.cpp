/*
 * A level's card, which takes its picture, number and coins from the saved game. The parts are
 * made once; updateGraphics() then only switches textures and visibility, so it can be called
 * again after the save has changed.
 */
#include "game/screens/LevelIcon.h"

#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/MenuFrame.h"

namespace tindravel {
namespace {

/// The middles of the slots drawn on the card, in design pixels.
constexpr std::array<Vec2, 3> COIN_SLOTS{{{27, 113}, {62, 120}, {97, 113}}};

// `level` counts from 1 within the current chapter; at() throws if the chapter or level is out of
// range.
const SavedLevel& savedLevel(int level) {
    return GameData::XML_GAME.chapters.at(GameData::CURRENT_CHAPTER - 1).levels.at(level - 1);
}

} // namespace

LevelIcon::LevelIcon(int level)
    : TouchButton(uiTexture("cartaNo")), _level(level),
      _text({}, std::to_string(level), MENU_FONT, std::floor(70 * menuScaleFactor())) {
    const double unit = menuScaleFactor();
    label = _text.text();
    alignPivot();

    _text.boxSize = {width(), width() + 2 * unit};
    _text.setPosition(Vec2{-2, -6} * unit);
    addChild(_text);
    for (std::size_t slot = 0; slot < _coins.size(); ++slot) {
        DisplayImage& coin = _coins[slot];
        coin.setTexture(uiTexture("coin0003"));
        coin.alignPivot();
        coin.setScale(0.75);
        coin.setPosition(COIN_SLOTS[slot] * unit);
        addChild(coin);
    }
    updateGraphics();
}

bool LevelIcon::isOpen() const {
    // The debug switch opens the card without touching the saved game.
    return Constants::DEBUG_SBLOCCO_LEVELS || savedLevel(_level).available;
}

void LevelIcon::updateGraphics() {
    setPicture(uiTexture(isOpen() ? "cartaOk" : "cartaNo"));
    _text.visible = isOpen();
    // Fills the slots from the left: with 2 coins saved, slots 0 and 1 show and slot 2 stays
    // empty.
    for (int slot = 0; slot < std::ssize(_coins); ++slot)
        _coins[slot].visible = slot < savedLevel(_level).collectable;
}

} // namespace tindravel
