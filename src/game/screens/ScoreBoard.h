// The score of a won level, counted up line by line: coins, shields, then the total.
#pragma once

#include "display/DisplaySprite.h"
#include "runtime/PauseTimer.h"

namespace tindravel {

class TextLabel;

class ScoreBoard : public DisplaySprite {
public:
    static int points(int coins, int shields);

    /// Starts counting. Its origin is level with the top of the gauge, and left of the icons.
    ScoreBoard(int coins, int shields);

    /// The total has arrived.
    EventSignal<> counted;

private:
    struct Line {
        /// One tick towards the target; true once it is there.
        bool count();

        TextLabel* label = nullptr;
        std::string caption;
        int target = 0;
        int shown = 0;
    };

    Line addLine(DisplayNode& icon, double y, int things, int pointsEach);
    void updateCount();

    Line _coins;
    Line _shields;
    Line _total;
    PauseTimer _countTimer;
};

} // namespace tindravel
