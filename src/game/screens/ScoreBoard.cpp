/*
 * Counts a won level's score up on the screen, with coins and shields rising side by side and the
 * total following once both have arrived. The constructor fixes the targets, lays out the lines
 * and starts the timer. Its ticks move the numbers until the total is reached, which stops the
 * timer and dispatches `counted`.
 */
#include "game/screens/ScoreBoard.h"

#include "game/screens/MenuFrame.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

// Design pixels; the heights are the lines' middles.
constexpr double ICON_X = 30;
constexpr double TEXT_X = 66;
constexpr double TOTAL_X = 180;
constexpr double COINS_Y = 80;
constexpr double SHIELDS_Y = 145;
constexpr double TOTAL_Y = 230;

// The box has no height, so that y is the text's middle and matches the icon beside it.
TextLabel& addText(DisplaySprite& parent, std::string text, double size, Vec2 leftMiddle) {
    TextLabel& label = addLabel(parent, std::move(text), size);
    label.boxSize.y = 0;
    label.setPosition(dp(leftMiddle));
    return label;
}

} // namespace

int ScoreBoard::points(int coins, int shields) {
    return coins * Constants::COINS_POINTS_VALUE + shields * Constants::RIMBALZI_POINTS_VALUE;
}

ScoreBoard::ScoreBoard(int coins, int shields) : _countTimer(1000.0 / runtime().frameRate) {
    touchable = false;
    DisplayImage& coin = addPicture(*this, AssetsInit::animBulbTextureAtlas().texture("coin0003"), 0.9);
    DisplayImage& heart = addPicture(*this, uiTexture("cuore"), 0.8);
    _coins = addLine(coin, COINS_Y, coins, Constants::COINS_POINTS_VALUE);
    _shields = addLine(heart, SHIELDS_Y, shields, Constants::RIMBALZI_POINTS_VALUE);
    addText(*this, "SCORE", 40, {10, TOTAL_Y});
    _total = {&addText(*this, "", 40, {TOTAL_X, TOTAL_Y}), "", points(coins, shields)};

    _countTimer.addEventListener(IntervalTimer::TIMER, *this, [this] { updateCount(); });
    _countTimer.start();
}

ScoreBoard::Line ScoreBoard::addLine(DisplayNode& icon, double y, int things, int pointsEach) {
    centreAt(icon, {ICON_X, y});
    return {&addText(*this, "", 30, {TEXT_X, y}),
            std::to_string(things) + " x " + std::to_string(pointsEach) + " = ", things * pointsEach};
}

bool ScoreBoard::Line::count() {
    constexpr int SHARE = 5;
    // Covers a fifth of the remaining distance, so a target of 100 shows 20, 36, 48, 58. The last
    // 5 or fewer are closed at once, since whole-number division would end in steps of 0.
    shown = target - shown > SHARE ? shown + (target - shown) / SHARE : target;
    label->setText(caption + std::to_string(shown));
    return shown == target;
}

void ScoreBoard::updateCount() {
    // Both are counted before the test, because `&&` alone would hold the shields back until the
    // coins were done.
    const bool coinsDone = _coins.count();
    const bool shieldsDone = _shields.count();
    if (coinsDone && shieldsDone && _total.count()) {
        _countTimer.stop();
        counted.dispatch();
    }
}

} // namespace tindravel
