// What can be told of a level without playing it. Each check returns its faults, one line each.
#pragma once

#include "levels/LevelPlan.h"

namespace tindravel {

using Faults = std::vector<std::string>;

/// The level holds exactly the pieces of its row of Levels/inventory.csv, three coins among them, and
/// every switch and teleporter names something that it can act on.
Faults checkInventory(const LevelPlan& plan);

/// The pieces lie on the stage and clear of each other.
Faults checkPlacement(const LevelPlan& plan);

} // namespace tindravel
