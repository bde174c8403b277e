/*
 * Holds the steps for reopening or leaving a level and for handing the music over, with
 * isLevelOpening() as the guard against acting on a level that is not ready.
 */
#include "game/screens/LevelFlow.h"

#include "audio/SoundManager.h"
#include "game/GameData.h"
#include "game/levels/ALevel.h"
#include "game/screens/BackgroundMenu.h"
#include "game/screens/HandleLevelsChoiceScreen.h"
#include "game/screens/HudMenuScreen.h"
#include "game/screens/MenuFrame.h"
#include "game/utility/HandleSoundtracks.h"

namespace tindravel {

std::string currentLevelName() {
    // CURRENT_LEVEL counts on through the chapters. If a chapter had 24 levels, level 27 in
    // chapter 2 would give 27 - 24 = 3, hence "3-2".
    const int levelsBefore = (GameData::CURRENT_CHAPTER - 1) * Constants::NUM_TOT_LIVEL_FOR_CHAP;
    return std::to_string(GameData::CURRENT_LEVEL - levelsBefore) + '-' +
           std::to_string(GameData::CURRENT_CHAPTER);
}

bool isLevelOpening() {
    // The order matters: runningLevel() is asked only once the sequence and ALevel agree on the
    // level.
    return Constants::CREATING_LEVEL || engine().levelSequence.runningLevel() != ALevel::running() ||
           !runningLevel().hasStarted();
}

void restartLevel() {
    if (isLevelOpening())
        return;
    // Set first, so that a second press ends at the check above.
    Constants::CREATING_LEVEL = true;
    runningLevel().hud().touchable = false;
    playClick();
    // The pause menu is reached with the engine stopped, so it has to run again.
    engine().setRunning(true);
    Constants::CACHE = true;
    engine().levelSequence.openLevel(GameData::CURRENT_LEVEL);
}

void handOverToMenuMusic() {
    engine().soundManager().startSound(MENU_MUSIC);
    engine().soundManager().fadeSoundTo(MENU_MUSIC, 1, 0.7);
    HandleSoundtracks::tweenSoundTrack(true, 0, 0.5);
}

void leaveForLevelChoice() {
    runningLevel().leave();
    HandleLevelsChoiceScreen::open();
    HandleScreensMenu::backMenu().visible = true;
}

} // namespace tindravel
