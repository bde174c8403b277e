// What can only be told of a level by playing it.
#pragma once

#include "levels/LayoutChecks.h"
#include "levels/Playthrough.h"

namespace tindravel {

/// What keeps a finished playthrough from being a solution: it has to win with three coins, be caught by
/// half of the catapult points, and touch a switch, a spring and a teleporter if the level has one.
Faults shortcomings(const LevelPlan& plan, const Progress& progress);

/// The level's solution is one on every test screen and with every late start, and uses a power-up only
/// in the level that teaches it.
Faults checkSolution(const LevelPlan& plan);

/// With two or more catapult points, no single launch wins with more than one coin.
Faults checkShortcuts(const LevelPlan& plan);

} // namespace tindravel
