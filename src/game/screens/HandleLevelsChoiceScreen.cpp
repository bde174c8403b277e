#include "game/screens/HandleLevelsChoiceScreen.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/GameData.h"
#include "game/screens/BarPowerUp.h"
#include "game/screens/ChoiceLevelSprite.h"
#include "game/screens/CoinCounter.h"
#include "game/screens/HandleMapScreen.h"
#include "game/screens/LoadingScreen.h"
#include "game/screens/MapScreenView.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleScale.h"

namespace tindravel {
namespace {

constexpr double CONTENT_SCALE = 0.9;

// Design pixels.
constexpr double MIDDLE_X = 542;
constexpr double ELBOW_X = 964;
constexpr double HEADER_BOTTOM = 56;
constexpr double BAR_CLEARANCE = 42;
/// Any lower, and the cards would show while they wait above the screen.
constexpr double LOWEST_TOP_ROW = 258;

/// The middle of the top row, where the screen has room for it.
double preferredTopRowY() {
    const double ratio = HandleScale::ASPECT_RATIO;
    const double raise = ratio < 1.4 ? 110 : ratio < 1.55 ? 80 : 0;
    return std::floor(870 / std::pow(ratio, 3)) - raise;
}

} // namespace

void HandleLevelsChoiceScreen::open() {
    auto& choice = openScreen<HandleLevelsChoiceScreen>("handleMenuLevelsChoice");
    choice.touchable = true;
    choice.showCarte();
    choice._choiceLevelSprite->animations();
    choice._barPowerUp->updateGraphicsBarPU(GameData::INDEX_CURRENT_POWERUP);
    choice._barPowerUp->updateAvailableBarPU(true);
    choice.update();
}

void HandleLevelsChoiceScreen::initialize() {
    const double pipeY = mainPipeY();
    addHorizontalPipe(*this, 0, ELBOW_X - ELBOW_REACH);
    addVerticalPipe(*this, ELBOW_X, pipeY + ELBOW_REACH, designHeight());
    addElbow(*this, {ELBOW_X, pipeY}).scaleX *= -1;
    addVerticalPipe(*this, BACK_PIPE_X, pipeY, designHeight());
    addJoint(*this, {BACK_PIPE_X, pipeY});
    addBackButton(*this, [this] { onBackButton(); });

    _imageCap = &addPicture(*this, {}, 0.8);
    _imageCap->setPosition(dp({6, 2}));
    _textNumCap = &addLabel(*this, "", 60);
    _coins = &add<CoinCounter>();

    _barPowerUp = &add<BarPowerUp>();
    _barPowerUp->setScale(CONTENT_SCALE * rapportoScale());
    centreAt(*_barPowerUp, {MIDDLE_X, pipeY});
    _choiceLevelSprite = &add<ChoiceLevelSprite>();
    placeCards();
}

// On a low screen the grid shrinks to fit between the header and the power-up bar.
void HandleLevelsChoiceScreen::placeCards() {
    const double cardHeight = uiTexture("cartaOk").height() / menuScaleFactor();
    const double room = mainPipeY() - BAR_CLEARANCE - HEADER_BOTTOM;
    const double scale = std::min(CONTENT_SCALE, room / (ChoiceLevelSprite::PITCH.y + cardHeight));
    const double highest = HEADER_BOTTOM + scale * cardHeight / 2;

    _choiceLevelSprite->setScale(scale * rapportoScale());
    _choiceLevelSprite->setPosition(dp({MIDDLE_X, std::clamp(preferredTopRowY(), highest, LOWEST_TOP_ROW)}));
}

void HandleLevelsChoiceScreen::showCarte() {
    removeChild(HandleScreensMenu::loadingScreen());
    addChild(*_choiceLevelSprite);
}

void HandleLevelsChoiceScreen::update() {
    const int chapter = GameData::CURRENT_CHAPTER;
    _imageCap->setTexture(uiTexture(Location::pictureName(chapter)));
    _textNumCap->setText(std::to_string(chapter));
    _textNumCap->setPosition({_imageCap->bounds().right() + dp(4), dp(14)});
    _coins->countChapter(chapter);
}

void HandleLevelsChoiceScreen::onBackButton() {
    // The screen is hidden, but still gets the back key, while the chosen level loads.
    if (Constants::PLAYING_VIDEO || !touchable || !visible)
        return;
    touchable = false;
    _choiceLevelSprite->halt();
    playClick();
    if (HandleMapScreen::mapScreenView->isSet()) {
        HandleMapScreen::open();
        return;
    }
    removeChild(*_choiceLevelSprite);
    LoadingScreen& indicator = HandleScreensMenu::loadingScreen();
    indicator.setPositionUP();
    // On a low screen its text would run into the power-up bar.
    indicator.y -= std::max(0.0, indicator.bounds().bottom() - dp(mainPipeY() - BAR_CLEARANCE));
    addChild(indicator);
    HandleMapScreen::loadAndOpen(*this);
}

} // namespace tindravel
