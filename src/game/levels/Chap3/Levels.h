// The level classes of chapter 3: levels 29 to 42 of the game.
#pragma once

#include "game/levels/ChapterLevel.h"
#include "game/levels/tutorials/TutorialLevels.h"

namespace tindravel {

using Level_2_Chap_3 = ChapterLevel;
using Level_3_Chap_3 = WeatherFirstLevel;
using Level_4_Chap_3 = WeatherFirstLevel;
using Level_5_Chap_3 = WeatherFirstLevel;
using Level_6_Chap_3 = ChapterLevel;
using Level_7_Chap_3 = ChapterLevel;
using Level_8_Chap_3 = ChapterLevel;
using Level_9_Chap_3 = ChapterLevel;
using Level_10_Chap_3 = ChapterLevel;
using Level_11_Chap_3 = ChapterLevel;
using Level_12_Chap_3 = ChapterLevel;
using Level_13_Chap_3 = ChapterLevel;
using Level_14_Chap_3 = ChapterLevel;

} // namespace tindravel
