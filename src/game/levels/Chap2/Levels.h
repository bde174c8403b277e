// The level classes of chapter 2: levels 15 to 28 of the game.
#pragma once

#include "game/levels/Chap2/Level_14_Chap_2.h"
#include "game/levels/ChapterLevel.h"
#include "game/levels/tutorials/TutorialLevels.h"

namespace tindravel {

using Level_2_Chap_2 = ChapterLevel;
using Level_3_Chap_2 = ChapterLevel;
using Level_5_Chap_2 = ChapterLevel;
using Level_6_Chap_2 = ChapterLevel;
using Level_7_Chap_2 = ChapterLevel;
using Level_8_Chap_2 = ChapterLevel;
using Level_9_Chap_2 = ChapterLevel;
using Level_10_Chap_2 = ChapterLevel;
using Level_11_Chap_2 = ChapterLevel;
using Level_12_Chap_2 = ChapterLevel;
using Level_13_Chap_2 = ChapterLevel;

} // namespace tindravel
