// The level classes of chapter 6: levels 71 to 84 of the game.
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

using Level_1_Chap_6 = ChapterLevel;
using Level_2_Chap_6 = ChapterLevel;
using Level_3_Chap_6 = ChapterLevel;
using Level_4_Chap_6 = ChapterLevel;
using Level_5_Chap_6 = ChapterLevel;
using Level_6_Chap_6 = ChapterLevel;
using Level_7_Chap_6 = ChapterLevel;
using Level_8_Chap_6 = ChapterLevel;
using Level_9_Chap_6 = ChapterLevel;
using Level_10_Chap_6 = ChapterLevel;
using Level_11_Chap_6 = ChapterLevel;
using Level_12_Chap_6 = ChapterLevel;
using Level_13_Chap_6 = ChapterLevel;
using Level_14_Chap_6 = ChapterLevel;

} // namespace tindravel
