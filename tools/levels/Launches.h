// Every launch that the player has from one resting place, each tried in a fork of the real game.
#pragma once

#include <span>

#include "levels/Playthrough.h"

namespace tindravel {

struct Launch {
    int waitFrames = 0; ///< From when the bulb can be aimed.
    int degrees = 0;
    int strength = 0;

    /// As driver commands.
    std::string script() const;
    /// As "-60/3", after "w20 " if it waits.
    std::string shorthand() const;
};

struct Flight {
    Launch launch;
    Progress progress;
    int hits = 0;
    int contacts = 0;
    std::vector<Vec2> path;
};

/// Turns "-60/3 w20 -25/4" into driver commands. Commands of their own may stand between semicolons.
std::string expandShorthand(std::string_view moves);

/// The bulb has to rest. The playthrough itself stays as it is.
std::vector<Flight> tryEveryLaunch(Playthrough& playthrough, std::span<const int> waits);

} // namespace tindravel
