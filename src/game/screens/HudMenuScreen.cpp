/*
 * Lays out the in-game controls once and answers their presses. For each level, update() sets the
 * hidden label and tweenLevelText() then shows it. The menu button and the back key share
 * onBackMenu(), which pauses a level in play but leaves one that is over.
 */
#include "game/screens/HudMenuScreen.h"

#include "audio/SoundManager.h"
#include "display/AnimationClock.h"
#include "game/GameData.h"
#include "game/levels/ALevel.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/LevelFlow.h"
#include "game/screens/MenuFrame.h"
#include "game/screens/MenuGameScreen.h"

namespace tindravel {
namespace {

constexpr double MARGIN = 6;
constexpr double LABEL_FADE_SECONDS = 1;
constexpr double LABEL_HOLD_SECONDS = 1;

} // namespace

void HudMenuScreen::initialize() {
    _tuboOrizz = &addHorizontalPipe(*this, 0, DESIGN_WIDTH);

    TouchButton& menu = addPushButton(*this, "Menu_ingame", [this] { onBackMenu(); });
    // Placed from the right edge inwards, so the restart button needs this one's final position
    // and width.
    menu.setPosition({dp(DESIGN_WIDTH - MARGIN) - menu.width(), dp(MARGIN)});
    TouchButton& restart = addPushButton(*this, "replay_ingame", [] {
        // The button can still be hit while the HUD slides out for the pause menu.
        if (!Constants::PAUSED && !runningLevel().bulbInsideRagnatela())
            restartLevel();
    });
    restart.setPosition({menu.x - dp(MARGIN) - restart.width(), menu.y});

    _btnAudio = &addPushButton(*this, "audio_ingameOn", [this] { toggleSound(); });
    // The down skin holds the picture of the other sound state, which toggleSound() swaps in.
    _btnAudio->downSkin.setTexture(uiTexture("audio_ingameOff"));
    _btnAudio->downSkin.color = WHITE;
    _btnAudio->setScale(0.9 * rapportoScale());
    _btnAudio->setPosition(dp({MARGIN, MARGIN}));

    _barPoweUpHud = &add<BarPowerUpHUD>();
    _barPoweUpHud->setScale(0.9 * rapportoScale());
    _barPoweUpHud->setPosition({10 * rapportoScale(), dp(designHeight() - 43)});

    // After all that shares the UI atlas, so that the font's picture costs one batch only.
    _indicatoreScudo = &add<IndicatoreCuori>();
    _indicatoreScudo->setScale(0.6 * rapportoScale());
    _indicatoreScudo->alignPivot(1, 1);
    _indicatoreScudo->setPosition(dp({DESIGN_WIDTH, designHeight() - MARGIN}));
    _textField_labelLevel = &addLabel(*this, "", 60);

    backKeyHandler = [this] { onBackMenu(); };
}

void HudMenuScreen::update() {
    constexpr int LAST_LEVEL = Constants::NUM_TOT_CHAP * Constants::NUM_TOT_LIVEL_FOR_CHAP;
    TextLabel& label = *_textField_labelLevel;
    // A fade left over from the previous level would go on changing the opacity of the new text.
    animationClock().removeTweens(label);
    label.alpha = 0;
    label.setText(GameData::CURRENT_LEVEL >= LAST_LEVEL ? "FINAL  STAGE" : currentLevelName());
    // The box has to fit the new text before the pivot is taken from its size, or the label would
    // not be centred.
    label.fitBoxToText();
    label.alignPivot(0.5, 1);
    label.setPosition(dp({DESIGN_WIDTH / 2, designHeight()}));
}

void HudMenuScreen::tweenLevelText() {
    const auto fade = [this](double opacity) -> ValueTween& {
        return animationClock()
            .tween(*_textField_labelLevel, LABEL_FADE_SECONDS, Transition::EaseInOut)
            .fadeTo(opacity);
    };
    // One second in, one second held, one second out. The inner handler keeps its own copy of
    // `fade`, as it runs long after this method has returned.
    fade(1).completed.add(*this, [fade] { fade(0).delay(LABEL_HOLD_SECONDS); });
}

void HudMenuScreen::updatePU_HUD() {
    _barPoweUpHud->setPU(GameData::INDEX_CURRENT_POWERUP);
}

void HudMenuScreen::onBackMenu() {
    // While a level is opening there may be no running level to ask, so this check comes before
    // isOver().
    if (Constants::PLAYING_VIDEO || isLevelOpening())
        return;
    if (!runningLevel().isOver()) {
        guardedAction([this] { pause(); });
        return;
    }
    playClick();
    handOverToMenuMusic();
    guardedAction(leaveForLevelChoice);
}

void HudMenuScreen::pause() {
    // The joining pipe has to be visible before the slide to the pause menu begins.
    alphaTubi(1);
    // From here on the restart button ignores presses, although it stays on screen during the
    // slide.
    Constants::PAUSED = true;
    engine().setRunning(false);
    runningLevel().pauseTimers();
    runningLevel().removeCameraControl();
    playClick();

    openScreen<MenuGameScreen>("menuGame");
    HandleScreensMenu::backMenu().showShadows();
    HandleScreensMenu::backMenu().visible = true;
    handOverToMenuMusic();
}

void HudMenuScreen::toggleSound() {
    playClick();
    // Picture and mute state are both flipped, not set, so they stay in step only if each press
    // changes both. The copy keeps the shown picture while the skins trade places.
    const Texture shown = _btnAudio->defaultSkin.texture();
    _btnAudio->defaultSkin.setTexture(_btnAudio->downSkin.texture());
    _btnAudio->downSkin.setTexture(shown);
    engine().soundManager().setMuteAll(!engine().soundManager().muteAll());
}

} // namespace tindravel
