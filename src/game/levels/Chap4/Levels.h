// The level classes of chapter 4: levels 43 to 56 of the game.
#pragma once

#include "game/levels/ChapterLevel.h"

namespace tindravel {

using Level_1_Chap_4 = ChapterLevel;
using Level_2_Chap_4 = ChapterLevel;
using Level_3_Chap_4 = ChapterLevel;
using Level_4_Chap_4 = ChapterLevel;
using Level_5_Chap_4 = ChapterLevel;
using Level_6_Chap_4 = ChapterLevel;
using Level_7_Chap_4 = ChapterLevel;
using Level_8_Chap_4 = ChapterLevel;
using Level_9_Chap_4 = ChapterLevel;
using Level_10_Chap_4 = ChapterLevel;
using Level_11_Chap_4 = ChapterLevel;
using Level_12_Chap_4 = ChapterLevel;
using Level_13_Chap_4 = ChapterLevel;
using Level_14_Chap_4 = ChapterLevel;

} // namespace tindravel
