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

// Design pixels, but for the corner of the level's name.

/// The upright pipe that carries the buttons.
struct ButtonPipe {
    double x;
    double topEdgeParts; ///< The top button's upper edge lies at the screen's height over this.
};
constexpr ButtonPipe WIN_PIPE{925, 8};
constexpr ButtonPipe DEFEAT_PIPE{910, 7};

/// Screen pixels, so that the level's name keeps to the corner on every screen.
constexpr Vec2 LEVEL_NAME_CORNER_PX{20, 20};
constexpr double LEVEL_NAME_SIZE = 60;
constexpr double SHADE_ALPHA = 0.35;

// The won level: the gauge on the left, the happy bulb at its foot, the score board to its right.
constexpr double GAUGE_LEFT = 30;
constexpr double FIGURES_SCALE = 0.9; ///< Of the gauge and the bulb, against their design sizes.
/// The gauge sits this far below the middle, over the aspect ratio and times the asset set's scale.
constexpr double GAUGE_DROP = 40;
/// On the gauge's picture.
constexpr Vec2 HAPPY_BULB_FEET{430, 365};
constexpr double HAPPY_BULB_FPS = 24;
/// From the gauge's top right corner to the board's left, clear of the sparks that the bulb throws.
constexpr double BOARD_GAP = 36;
/// From the board's left edge to the middle of its lines, over which the record badge stands.
constexpr double BOARD_MIDDLE = 160;
/// The badge stands above the top of the gauge by this times the aspect ratio...
constexpr double BADGE_RISE = 30;
/// ...but keeps off the top edge of a low screen.
constexpr double HIGHEST_BADGE_Y = 70;
constexpr double BADGE_SIZE = 40;
constexpr double BADGE_PULSE_SCALE = 1.2;
/// A power-up won in the level shows below the board.
constexpr double POWER_UP_X = 660;
constexpr double POWER_UP_BELOW_GAUGE_TOP = 310;
constexpr double POWER_UP_SCALE = 0.7;

// The lost level: the sad bulb left of the middle, with its caption under it.
constexpr double SAD_BULB_LEFT = 320;
constexpr double SAD_BULB_SCALE = 1.2;
constexpr double CAPTION_ROOM = 90; ///< Kept under the bulb on a low screen.
constexpr double CAPTION_BELOW_BULB = 40;
constexpr double CAPTION_SIZE = 35;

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

/// Where a node lies, in design pixels.
Rect designBounds(const DisplayNode& node) {
    const Rect onScreen = node.bounds();
    return {onScreen.x / dp(1), onScreen.y / dp(1), onScreen.width / dp(1), onScreen.height / dp(1)};
}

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
    add<DisplayQuad>(HandleScale::SCREEN_WIDTH, HandleScale::SCREEN_HEIGHT, 0x000000).alpha = SHADE_ALPHA;

    addButtons(stato == STATO_WINNER);
    addLabel(*this, currentLevelName(), LEVEL_NAME_SIZE).setPosition(LEVEL_NAME_CORNER_PX);
    if (stato == STATO_WINNER)
        buildWinView(std::min<int>(nCollectable, std::size(VENTS)), rimbalziRimasti);
    else
        buildDefeatView();
}

void EndGameScreen::close() {
    _pendingSteam.retire();
    visible = false;
    AssetsInit::dropWinSheet();
}

void EndGameScreen::addButtons(bool won) {
    const double height = designHeight();
    const ButtonPipe& pipe = won ? WIN_PIPE : DEFEAT_PIPE;
    const double x = pipe.x;
    addHorizontalPipe(*this, x, DESIGN_WIDTH, height / 2);
    addVerticalPipe(*this, x, 0, height);

    const auto replay = [this] {
        _pendingSteam.retire();
        restartLevel();
    };
    TouchButton& top = won ? addPushButton(*this, "play", [this] { onPressBtnNextLevel(); })
                           : addPushButton(*this, "replay", replay);
    const double topY = height / pipe.topEdgeParts + designBounds(top).height / 2;
    centreAt(top, {x, topY});
    if (won)
        centreAt(addPushButton(*this, "replay", replay), {x, height / 2});
    else
        addJoint(*this, {x, height / 2});
    centreAt(addPushButton(*this, "LevelSelect", [this] { onPressBtnQuit(); }), {x, height - topY});
}

void EndGameScreen::buildWinView(int coins, int shields) {
    auto& gauge = add<BulbMeter>();
    gauge.setScale(FIGURES_SCALE * rapportoScale());
    const double drop = GAUGE_DROP / HandleScale::ASPECT_RATIO * menuScaleFactor();
    const double gaugeTop = (designHeight() - designBounds(gauge).height) / 2 + drop;
    gauge.setPosition(dp({GAUGE_LEFT, gaugeTop}));
    runtime().clock.after(GAUGE_DELAY_MS, gauge, [&gauge, coins] { gauge.animationWinner(coins); });
    const Vec2 gaugeCorner{designBounds(gauge).right(), gaugeTop};

    auto& happyBulb = add<FrameClip>(AssetsInit::winTextureAtlas().frames("BulbFelice"), HAPPY_BULB_FPS);
    happyBulb.loop = happyBulb.touchable = false;
    happyBulb.stop();
    happyBulb.setScale(FIGURES_SCALE * rapportoScale());
    happyBulb.alignPivot(0.5, 1);
    happyBulb.setPosition(gauge.pointOnPicture(HAPPY_BULB_FEET));
    animationClock().add(happyBulb);

    auto& board = add<ScoreBoard>(coins, shields);
    board.setPosition(dp(gaugeCorner + Vec2{BOARD_GAP, 0}));
    if (ScoreBoard::points(coins, shields) > GameData::XML_GAME.level(GameData::CURRENT_LEVEL).punteggio) {
        board.counted.add(*this, [this, gaugeCorner] {
            TextLabel& badge = addLabel(*this, "RECORD !!!", BADGE_SIZE);
            const double y =
                std::max(gaugeCorner.y - BADGE_RISE * HandleScale::ASPECT_RATIO, HIGHEST_BADGE_Y);
            centreAt(badge, {gaugeCorner.x + (BOARD_GAP + BOARD_MIDDLE), y});
            pulse(badge, BADGE_PULSE_SCALE);
        });
    }
    showUnlockedPowerUp({POWER_UP_X, gaugeCorner.y + POWER_UP_BELOW_GAUGE_TOP});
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
    DisplayImage& icon = addPicture(
        *this, uiTexture(std::to_string(collected - GameData::XML_GAME.powerUps.data())), POWER_UP_SCALE);
    centreAt(icon, designPoint);
    pulse(icon, rapportoScale());
}

void EndGameScreen::buildDefeatView() {
    GameData::COLLECTABLE.clear();
    DisplayImage& sadBulb = addPicture(*this, uiTexture("BulbTriste"), SAD_BULB_SCALE);
    // In the middle, unless the screen is too low to leave room for the caption under it.
    const double spareHeight = designHeight() - designBounds(sadBulb).height;
    sadBulb.setPosition(dp({SAD_BULB_LEFT, std::min(spareHeight / 2, spareHeight - CAPTION_ROOM)}));
    const Rect figure = designBounds(sadBulb);
    centreAt(addLabel(*this, "TRY AGAIN !!!", CAPTION_SIZE),
             {figure.centre().x, figure.bottom() + CAPTION_BELOW_BULB});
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
