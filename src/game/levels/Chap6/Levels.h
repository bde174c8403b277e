// The level classes of chapter 6: levels 71 to 84 of the game.
#pragma once

#include "game/levels/Chap6/FineStepLevel.h"
#include "game/levels/Chap6/Level_11_Chap_6.h"

namespace tindravel {

using Level_1_Chap_6 = ChapterLevel;
using Level_2_Chap_6 = FineStepLevel<40>;
using Level_3_Chap_6 = FineStepLevel<40>;
using Level_4_Chap_6 = FineStepLevel<40>;
using Level_5_Chap_6 = FineStepLevel<40>;
using Level_6_Chap_6 = FineStepLevel<40>;
using Level_7_Chap_6 = FineStepLevel<35>;
using Level_8_Chap_6 = ChapterLevel;
using Level_9_Chap_6 = FineStepLevel<40>;
using Level_10_Chap_6 = ChapterLevel;
using Level_12_Chap_6 = ChapterLevel;
using Level_13_Chap_6 = ChapterLevel;
using Level_14_Chap_6 = FineStepLevel<40>;

} // namespace tindravel
