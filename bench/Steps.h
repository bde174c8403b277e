// The plan of a bench run in the real game: steps taken one after another, a frame at a time.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>

#include "display/Stage.h"
#include "game/Tindravel.h"
#include "host/DesktopHost.h"

namespace tindravel {

/// Each step is asked once a frame, until it answers that it is done.
inline std::deque<std::function<bool()>> steps;

inline void then(const std::function<void()>& action) {
    steps.emplace_back([action] { return action(), true; });
}

inline void waitFrames(int frames) {
    steps.emplace_back([frames]() mutable { return --frames <= 0; });
}

/// Plays the game until the last step is done, then ends the program at once.
inline void runSteps(DesktopHost& host, Tindravel& game) {
    stage().enterFrame.add(game, [](double) {
        while (!steps.empty() && steps.front()())
            steps.pop_front();
        if (steps.empty()) {
            std::fflush(stdout);
            std::_Exit(EXIT_SUCCESS);
        }
    });
    host.run(game);
}

} // namespace tindravel
