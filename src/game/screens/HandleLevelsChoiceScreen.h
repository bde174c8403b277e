// The current chapter's level cards under its picture, number and coins, with the power-up bar on
// the pipe below. Back leads to the map, which is loaded again first if a level has been played.
#pragma once

#include "ui/NavigatorScreen.h"

namespace tindravel {

class BarPowerUp;
class ChoiceLevelSprite;
class CoinCounter;
class DisplayImage;
class TextLabel;

class HandleLevelsChoiceScreen : public NavigatorScreen {
public:
    /// Switches to the level choice of GameData::CURRENT_CHAPTER, from the map or from a level: brings
    /// everything up to date, drops the cards in, and clears GameData::COLLECTABLE.
    static void open();

protected:
    void initialize() override;

private:
    void placeCards();
    void showCarte();
    void update();
    void onBackButton();

    ChoiceLevelSprite* _choiceLevelSprite = nullptr;
    BarPowerUp* _barPowerUp = nullptr;
    DisplayImage* _imageCap = nullptr;
    TextLabel* _textNumCap = nullptr;
    CoinCounter* _coins = nullptr;
};

} // namespace tindravel
