// Records what a won level earns.
#pragma once

#include <string_view>

namespace tindravel {

struct HandleDataScore {
    /// Makes the collected power-up available, opens the next level, keeps a better score with its coins,
    /// and saves if any of that was news. `level` counts across the game, 1 to 98.
    static void updateScore(int nCollectable, double score, int chap, int level,
                            std::string_view collectblePU = {});
};

} // namespace tindravel
