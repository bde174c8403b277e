// The level classes of chapter 5: levels 57 to 70 of the game.
#pragma once

#include "game/levels/Chap5/WaterLevel.h"
#include "game/levels/tutorials/PowerUpTutorial.h"

namespace tindravel {

using Level_1_Chap_5 = PowerUpTutorial<WaterLevel>;
using Level_2_Chap_5 = WaterLevel;
using Level_3_Chap_5 = WaterLevel;
using Level_4_Chap_5 = WaterLevel;
using Level_5_Chap_5 = WaterLevel;
using Level_6_Chap_5 = WaterLevel;
using Level_7_Chap_5 = WaterLevel;
using Level_8_Chap_5 = WaterLevel;
using Level_9_Chap_5 = WaterLevel;
using Level_10_Chap_5 = WaterLevel;
using Level_11_Chap_5 = WaterLevel;
using Level_12_Chap_5 = WaterLevel;
using Level_13_Chap_5 = WaterLevel;
using Level_14_Chap_5 = WaterLevel;

} // namespace tindravel
