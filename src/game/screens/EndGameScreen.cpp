#include "game/screens/EndGameScreen.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "display/DisplayShapes.h"
#include "display/FrameClip.h"
#include "game/GameData.h"
#include "game/gameElementsGraphics/BulbMeter.h"
#include "game/gameElementsGraphics/MyParticle.h"
#include "game/levels/ALevel.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HudMenuScreen.h"
#include "game/screens/LevelFlow.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MenuFrame.h"
#include "game/screens/ScoreBoard.h"
#include "game/utility/HandleScale.h"
#include "game/utility/HandleSoundtracks.h"
#include "runtime/Runtime.h"

namespace tindravel {
namespace {

// The upright pipe with the buttons, in design pixels.
constexpr double WIN_PIPE_X = 925;
constexpr double DEFEAT_PIPE_X = 910;
/// Keeps the record badge off the top edge of a low screen.
constexpr double HIGHEST_BADGE_Y = 70;

constexpr double GAUGE_DELAY_MS = 200;
constexpr double PULSE_SECONDS = 0.5;

struct Vent {
    Vec2 place; ///< On the gauge's picture.
    double degrees;
    double swirl; ///< Multiplies the steam's tangential acceleration.
};
constexpr Vent VENTS[] = {{{339, 47}, -30, 5}, {{362, 22}, -10, 5}, {{395, 10}, 0, 1}};
/// By coins, then by vent.
constexpr double STEAM_DELAYS_MS[4][3] = {{}, {1550}, {1450, 1950}, {1350, 1850, 2150}};

void pulse(DisplayNode& node, double toScale) {
    animationClock().tween(node, PULSE_SECONDS).scaleTo(toScale).repeat(ValueTween::ENDLESS, true);
}

void openNextLevel() {
    ++GameData::CURRENT_LEVEL;
    engine().levelSequence.openNextLevel();
    engine().setRunning(true);
}

void goOnAfterVideo() {
    if (GameData::CURRENT_CHAPTER < Constants::NUM_TOT_CHAP) {
        ++GameData::CURRENT_CHAPTER;
        openNextLevel();
        return;
    }
    GameData::COLLECTABLE.clear();
    handOverToMenuMusic();
    HandleScreensMenu::backMenu().showShadows();
    HandleScreensMenu::backMenu().visible = true;
    MainMenuScreen::open();
}

} // namespace

void EndGameScreen::endGameView(StatoGioco stato, int nCollectable, int rimbalziRimasti) {
    runningLevel().hud().visible = false;
    BackgroundMenu::addBackdrop(*this);
    add<DisplayQuad>(HandleScale::SCREEN_WIDTH, HandleScale::SCREEN_HEIGHT, 0x000000).alpha = 0.35;

    addButtons(stato == STATO_WINNER);
    addLabel(*this, currentLevelName(), 60).setPosition({20, 20});
    if (stato == STATO_WINNER)
        buildWinView(std::min<int>(nCollectable, std::size(VENTS)), rimbalziRimasti);
    else
        buildDefeatView();
}

void EndGameScreen::close() {
    _pendingSteam.retire();
    visible = false;
}

void EndGameScreen::addButtons(bool won) {
    const double height = designHeight();
    const double x = won ? WIN_PIPE_X : DEFEAT_PIPE_X;
    addHorizontalPipe(*this, x, DESIGN_WIDTH, height / 2);
    addVerticalPipe(*this, x, 0, height);

    const auto replay = [this] {
        _pendingSteam.retire();
        restartLevel();
    };
    TouchButton& top = won ? addPushButton(*this, "play", [this] { onPressBtnNextLevel(); })
                           : addPushButton(*this, "replay", replay);
    const double topY = height / (won ? 8 : 7) + top.height() / dp(2);
    centreAt(top, {x, topY});
    if (won)
        centreAt(addPushButton(*this, "replay", replay), {x, height / 2});
    else
        addJoint(*this, {x, height / 2});
    centreAt(addPushButton(*this, "LevelSelect", [this] { onPressBtnQuit(); }), {x, height - topY});
}

void EndGameScreen::buildWinView(int coins, int shields) {
    auto& gauge = add<BulbMeter>();
    gauge.setScale(0.9 * rapportoScale());
    const double shift = dp(40 / HandleScale::ASPECT_RATIO) * menuScaleFactor();
    gauge.setPosition({dp(30), (HandleScale::SCREEN_HEIGHT - gauge.height()) / 2 + shift});
    runtime().clock.after(GAUGE_DELAY_MS, gauge, [&gauge, coins] { gauge.animationWinner(coins); });
    const Vec2 gaugeCorner = Vec2{gauge.bounds().right(), gauge.y} / dp(1);

    auto& happyBulb = add<FrameClip>(AssetsInit::uiTextureAtlas().frames("BulbFelice"), 24);
    happyBulb.loop = happyBulb.touchable = false;
    happyBulb.stop();
    happyBulb.setScale(0.9 * rapportoScale());
    happyBulb.alignPivot(0.5, 1);
    happyBulb.setPosition(gauge.pointOnPicture({430, 365}));
    animationClock().add(happyBulb);

    auto& board = add<ScoreBoard>(coins, shields);
    // Clear of the sparks that the happy bulb throws.
    board.setPosition(dp(gaugeCorner + Vec2{36, 0}));
    if (ScoreBoard::points(coins, shields) > GameData::XML_GAME.level(GameData::CURRENT_LEVEL).punteggio) {
        board.counted.add(*this, [this, gaugeCorner] {
            TextLabel& badge = addLabel(*this, "RECORD !!!", 40);
            const double y = std::max(gaugeCorner.y - 30 * HandleScale::ASPECT_RATIO, HIGHEST_BADGE_Y);
            centreAt(badge, {gaugeCorner.x + 196, y});
            pulse(badge, 1.2);
        });
    }
    showUnlockedPowerUp({660, gaugeCorner.y + 310});
    addSteam(gauge, happyBulb, coins);
}

void EndGameScreen::addSteam(const BulbMeter& gauge, FrameClip& happyBulb, int coins) {
    for (int index = 0; index < coins; ++index) {
        const Vent& vent = VENTS[index];
        ParticleSettings steam = AssetsInit::xmlParticleSteam();
        steam.tangentialAcceleration.value *= vent.swirl;
        if (HandleScale::SCALE_FACTOR == 2)
            steam.maxParticles = static_cast<int>(steam.maxParticles * rapportoScale() * rapportoScale());

        auto& plume = add<MyParticle>(steam, AssetsInit::animBulbTextureAtlas().texture("texture"));
        plume.setScale(rapportoScale());
        plume.setPosition(gauge.pointOnPicture(vent.place));
        plume.rotation = toRadians(vent.degrees);
        const bool isLast = index + 1 == coins;
        runtime().clock.after(STEAM_DELAYS_MS[coins][index], _pendingSteam, [&plume, &happyBulb, isLast] {
            plume.startEmitter();
            engine().soundManager().startSound("soundSteam");
            engine().soundManager().startSound("soundLampBulbometro");
            if (isLast)
                happyBulb.play();
        });
    }
}

void EndGameScreen::showUnlockedPowerUp(Vec2 designPoint) {
    const SavedPowerUp* collected = GameData::XML_GAME.powerUp(GameData::COLLECTABLE);
    if (!collected || (collected->available && !Constants::DEBUG_COMPARSA_POWER_UP))
        return;
    DisplayImage& icon =
        addPicture(*this, uiTexture(std::to_string(collected - GameData::XML_GAME.powerUps.data())), 0.7);
    centreAt(icon, designPoint);
    pulse(icon, rapportoScale());
}

void EndGameScreen::buildDefeatView() {
    GameData::COLLECTABLE.clear();
    DisplayImage& sadBulb = addPicture(*this, uiTexture("BulbTriste"), 1.2);
    // In the middle, unless the screen is too low to leave room for the caption under it.
    const double spareHeight = HandleScale::SCREEN_HEIGHT - sadBulb.height();
    sadBulb.setPosition({dp(320), std::min(spareHeight / 2, spareHeight - dp(90))});
    const Rect figure = sadBulb.bounds();
    centreAt(addLabel(*this, "TRY AGAIN !!!", 35),
             Vec2{figure.centre().x, figure.bottom()} / dp(1) + Vec2{0, 40});
}

void EndGameScreen::onPressBtnNextLevel() {
    if (isLevelOpening())
        return;
    playClick();
    close();
    runningLevel().visible = false;
    Constants::CACHE = false;
    if (GameData::CURRENT_LEVEL < GameData::CURRENT_CHAPTER * Constants::NUM_TOT_LIVEL_FOR_CHAP) {
        openNextLevel();
        return;
    }
    _video.play({.number = GameData::CURRENT_CHAPTER + 1,
                 .locked = this,
                 .music = HandleSoundtracks::currentKey(),
                 .then = goOnAfterVideo});
}

void EndGameScreen::onPressBtnQuit() {
    if (isLevelOpening())
        return;
    playClick();
    handOverToMenuMusic();
    leaveForLevelChoice();
    HandleScreensMenu::backMenu().showShadows();
}

} // namespace tindravel
