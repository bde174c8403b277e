/*
 * Lays out one button for each saved power-up and turns a tap into the choice kept in
 * GameData::INDEX_CURRENT_POWERUP. Buttons start with the locked picture, and updateAvailableBarPU
 * replaces it where the saved data allow.
 */
#include "game/screens/BarPowerUp.h"

#include "game/GameData.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleScale.h"
#include "runtime/Diagnostics.h"

namespace tindravel {
namespace {

constexpr Color CHOSEN = 0x00FF00;
constexpr int GAP = 10; // times the scale factor

} // namespace

BarPowerUp::BarPowerUp() {
    const Texture& locked = uiTexture("SupBloccato");
    for (int index = 0; index < std::ssize(GameData::XML_GAME.powerUps); ++index) {
        auto& button = _containerMenu.add<TouchButton>(locked);
        button.label = std::to_string(index);
        button.alignPivot();
        // With a locked picture 80 wide and a scale factor of 2, the middles lie 100 apart: 0,
        // 100, 200 and so on.
        button.x = index * (GAP * HandleScale::SCALE_FACTOR + locked.width());
        _vectorButton.push_back(&button);
    }
    updateAvailableBarPU();

    // Puts the first button's left edge on the bar's own origin, since its middle is the
    // container's.
    _containerMenu.x = locked.width() / 2;
    addChild(_containerMenu);
    _containerMenu.touched.add(*this, [this](const TouchEvent& event) {
        if (const auto index = tappedNumber(event))
            selectPowerUp(*index);
    });
}

bool BarPowerUp::isAvailable(int indexPowerUp) {
    return GameData::XML_GAME.powerUps.at(indexPowerUp).available;
}

// Pictures change only from locked to open; a button keeps its picture if its power-up stops being
// available.
void BarPowerUp::updateAvailableBarPU(bool clearCollectable) {
    for (int index = 0; index < std::ssize(_vectorButton); ++index)
        if (isAvailable(index))
            _vectorButton[index]->setPicture(uiTexture(std::to_string(index)));
    if (clearCollectable)
        GameData::COLLECTABLE.clear();
}

void BarPowerUp::updateGraphicsBarPU(int indexPowerUp) {
    for (int index = 0; index < std::ssize(_vectorButton); ++index)
        _vectorButton[index]->color = index == indexPowerUp ? CHOSEN : WHITE;
}

void BarPowerUp::selectPowerUp(int indexPowerUp) {
    int& choice = GameData::INDEX_CURRENT_POWERUP;
    if (isAvailable(indexPowerUp)) {
        playClick();
        // A second tap on the chosen one drops it: 2 becomes -1, which matches no button, so all
        // turn white.
        choice = choice == indexPowerUp ? -1 : indexPowerUp;
        updateGraphicsBarPU(choice);
    } else {
        diagnostic("Power up non disponibile");
    }
    diagnostic("index power up selected: " + std::to_string(choice));
}

} // namespace tindravel
