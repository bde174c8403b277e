// Pictures of whole levels, drawn by the game itself, with flights laid over them.
#pragma once

#include <span>

#include "display/Color.h"
#include "levels/LevelPlan.h"

namespace tindravel {

struct DrawnPath {
    std::vector<Vec2> points; ///< Layout units.
    Color color = WHITE;
    double alpha = 1;
    double width = 1.5;
};

/// Shows orbits, where platforms travel and what switches and teleporters lead to. `withNotes` adds a grid
/// and the names of the pieces that do something.
void drawLevel(const LevelPlan& plan, std::span<const DrawnPath> paths, bool withNotes,
               const std::string& file);

/// The levels side by side, each with its idea and the path of its solution.
void drawContactSheet(std::span<const LevelPlan> plans, const std::string& file);

} // namespace tindravel
