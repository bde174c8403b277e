// The 98 levels in play order, each a level class with its layout file.
#pragma once

#include "framework/LevelSequence.h"

namespace tindravel {

std::vector<LevelRow> levelsTable();

} // namespace tindravel
