// The level classes of chapter 7: levels 85 to 98 of the game.
#pragma once

#include "game/levels/Chap7/Level_14_Chap_7.h"
#include "game/levels/Chap7/Level_9_Chap_7.h"
#include "game/levels/ChapterLevel.h"
#include "game/levels/tutorials/TutorialLevels.h"

namespace tindravel {

using Level_2_Chap_7 = ChapterLevel;
using Level_3_Chap_7 = ChapterLevel;
using Level_4_Chap_7 = ChapterLevel;
using Level_5_Chap_7 = ChapterLevel;
using Level_6_Chap_7 = ChapterLevel;
using Level_7_Chap_7 = ChapterLevel;
using Level_8_Chap_7 = ChapterLevel;
using Level_10_Chap_7 = ChapterLevel;
using Level_11_Chap_7 = ChapterLevel;
using Level_12_Chap_7 = ChapterLevel;
using Level_13_Chap_7 = ChapterLevel;

} // namespace tindravel
