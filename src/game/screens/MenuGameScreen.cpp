/*
 * Lays out the pause menu and handles its ways out: back into the level, to the level choice, the
 * options or the main menu. Play and Exit click inside guardedAction(), so during a slide they
 * stay silent; the other two click first, through clickThenGuarded(). onContinue() sets the engine
 * and the level going again before it hides the back menu and changes the music over.
 */
#include "game/screens/MenuGameScreen.h"

#include "audio/SoundManager.h"
#include "game/GameData.h"
#include "game/levels/ALevel.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleLevelsChoiceScreen.h"
#include "game/screens/HudMenuScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/MenuFrame.h"
#include "game/screens/OptionsScreen.h"
#include "game/utility/HandleSoundtracks.h"

namespace tindravel {
namespace {

constexpr double MIDDLE = DESIGN_WIDTH / 2;
constexpr double SIDE_BUTTONS_APART = 280;

void toMainMenu() {
    guardedAction([] {
        GameData::COLLECTABLE.clear();
        engine().setRunning(false);
        playClick();
        MainMenuScreen::open();
    });
}

} // namespace

void MenuGameScreen::initialize() {
    const double pipeY = mainPipeY();
    addHorizontalPipe(*this, 0, DESIGN_WIDTH);
    addVerticalPipe(*this, MIDDLE, 0, pipeY);
    addJoint(*this, {MIDDLE, pipeY});

    const auto hang = [this](std::string_view picture, double top, std::function<void()> action) {
        TouchButton& button = addPushButton(*this, picture, std::move(action));
        button.alignPivot(0.5, 0);
        button.setPosition(dp({MIDDLE, top}));
    };
    hang("play", pipeY / 8, [this] { guardedAction([this] { onContinue(); }); });
    // The tops are fractions of the pipe's height: with pipeY at 626, Play hangs at about 78 and
    // this one at about 78 + 272 = 350.
    hang("LevelSelect", pipeY / 8 + pipeY / 2.3, clickThenGuarded(HandleLevelsChoiceScreen::open));

    const auto openOptions = clickThenGuarded([] { OptionsScreen::open(OptionsScreen::MenuBack::GameMenu); });
    centreAt(addPushButton(*this, "options", openOptions), {MIDDLE - SIDE_BUTTONS_APART / 2, pipeY});
    centreAt(addPushButton(*this, "exit", toMainMenu), {MIDDLE + SIDE_BUTTONS_APART / 2, pipeY});
    // The back key leaves for the main menu just as Exit does; it does not resume the level.
    backKeyHandler = toMainMenu;
}

void MenuGameScreen::onContinue() {
    playClick();
    engine().setRunning(true);
    Constants::PAUSED = false;
    ALevel& level = runningLevel();
    level.resumeTimers();
    level.addCameraControl();
    HandleScreensMenu::backMenu().hideShadows();
    HandleScreensMenu::backMenu().visible = false;
    dispatchEvent("complete");

    engine().soundManager().startSound(MENU_MUSIC);
    engine().soundManager().fadeSoundTo(MENU_MUSIC, 0, 0.5);
    HandleSoundtracks::playSoundtrack();
    HandleSoundtracks::tweenSoundTrack(false, 0, 0.7);
    level.hud().alphaTubi(0);
}

} // namespace tindravel
