// The level classes of chapter 1: levels 1 to 14 of the game.
#pragma once

#include "game/levels/ChapterLevel.h"
#include "game/levels/tutorials/TutorialLevels.h"

namespace tindravel {

using Level_2_Chap_1 = ChapterLevel;
using Level_4_Chap_1 = ChapterLevel;
using Level_5_Chap_1 = ChapterLevel;
using Level_6_Chap_1 = ChapterLevel;
using Level_7_Chap_1 = ChapterLevel;
using Level_8_Chap_1 = WeatherFirstLevel;
using Level_9_Chap_1 = ChapterLevel;
using Level_10_Chap_1 = ChapterLevel;
using Level_11_Chap_1 = ChapterLevel;
using Level_12_Chap_1 = ChapterLevel;
using Level_13_Chap_1 = ChapterLevel;
using Level_14_Chap_1 = ChapterLevel;

} // namespace tindravel
