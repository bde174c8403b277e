// What the HUD, the pause menu and the end screen share: the level's name and the ways out of it.
#pragma once

#include <string>

namespace tindravel {

/// Level 3 of chapter 2 is "3-2".
std::string currentLevelName();

/// A level has been asked for and its play has not started yet.
bool isLevelOpening();

/// Opens the running level again with its assets kept, and clicks. Does nothing while one is opening.
void restartLevel();

/// Fades the menu music in and the chapter's track out.
void handOverToMenuMusic();

/// Leaves a level that is won or lost for the level choice.
void leaveForLevelChoice();

} // namespace tindravel
