// Looks for a level's solution: best first over resting places, trusting a launch only once it has
// ended the same way on every test screen and with every late start.
#pragma once

#include <optional>

#include "levels/Launches.h"

namespace tindravel {

struct SearchSettings {
    std::string opening;            ///< Shorthand for the moves that the solution begins with.
    std::vector<std::string> route; ///< If given, the catapult points to rest in after it, in order.
    std::vector<int> waits{0};      ///< Frames to wait before a launch, each of which is tried.
    int mostPlaces = 20;            ///< Resting places to try all launches from before giving up.
};

/// The moves in shorthand. Says on standard output how many launches lead on from each resting place.
std::optional<std::string> searchSolution(const LevelPlan& plan, const SearchSettings& settings);

} // namespace tindravel
