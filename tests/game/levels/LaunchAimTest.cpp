/*
 * Checks how a finger's pull becomes a launch: its strength in steps, its direction in whole and
 * snapped degrees, and the stepless speeds used by the projector. An aim is begun at a point and
 * then dragged; strength, angle and speed are read with smoothing stopped, and one test leaves
 * smoothing on to follow it move by move.
 */
#include "game/levels/LaunchAim.h"

#include <gtest/gtest.h>

namespace tindravel {
namespace {

constexpr Vec2 START{300, 200};

// Smoothing has to be stopped before the drag. Otherwise a single move would cover only a
// thirtieth of the pull.
LaunchAim pulledBy(Vec2 pull, int scaleFactor = 1) {
    LaunchAim aim(scaleFactor, START);
    aim.stopSmoothing();
    aim.begin(START);
    aim.dragTo(START + pull);
    return aim;
}

TEST(LaunchAim, EachStrengthBeginsJustBeyondItsThreshold) {
    // Rows are scale factors and columns are strengths. At scale 1 a pull of 52 still has strength
    // 2, and 52.5 has strength 3.
    const int thresholds[3][5] = {{32, 39, 52, 65, 78}, {65, 78, 104, 130, 156}, {100, 120, 160, 200, 240}};
    for (int scale = 1; scale <= 3; ++scale) {
        for (int below = 0; below < 5; ++below) {
            const double length = thresholds[scale - 1][below];
            EXPECT_EQ(pulledBy({-length, 0}, scale).strength(), below);
            EXPECT_EQ(pulledBy({0, length + 0.5}, scale).strength(), below + 1);
        }
    }
}

TEST(LaunchAim, TheAngleLosesItsFractionBeforeItIsSnapped) {
    struct Case {
        double drag, whole, snapped;
    };
    // Cutting first changes the result: 12.9 becomes 12 and snaps to 10, whereas snapping 12.9
    // itself to fives would give 15.
    for (const Case row : {Case{-37.8, -37, -35}, {12.9, 12, 10}, {13.1, 13, 15}, {179.5, 179, 180}}) {
        const LaunchAim aim = pulledBy(Vec2::polar(60, toRadians(row.drag)));
        // The launch goes opposite to the drag, hence the 180 degrees taken off.
        EXPECT_NEAR(toDegrees(aim.wholeDirection()) - 180, row.whole, 1e-9);
        EXPECT_NEAR(toDegrees(aim.snappedDirection()) - 180, row.snapped, 1e-9);
    }
}

TEST(LaunchAim, TheFirstThirtyMovesCloseInOnTheFingerButTheReleaseLooksAtTheFingerItself) {
    LaunchAim aim(1, START);
    aim.begin(START);
    for (int move = 1; move <= 40; ++move) {
        aim.dragTo(START + Vec2{-60, 0});
        // A pull of 60 grows by 60 / 30 = 2 at each move and stands still from the thirtieth on.
        EXPECT_NEAR(aim.vector().x, -2 * std::min(move, 30), 1e-9);
        EXPECT_TRUE(aim.isPulledFarEnough());
    }
    // Each axis is measured by itself: (32, -32) is over 45 long and still too short, while 33
    // along one axis is enough.
    EXPECT_FALSE(pulledBy({32, -32}).isPulledFarEnough());
    EXPECT_TRUE(pulledBy({0, -33}).isPulledFarEnough());
}

TEST(LaunchAim, TheProjectorsSpeedIsSteplessAndAlwaysANumber) {
    EXPECT_NEAR(pulledBy({50, 0}).projectorSpeed(15), 6.056, 1e-3);
    EXPECT_NEAR(pulledBy({190, 0}, 3).projectorSpeed(45), 25.8, 1e-9);
    EXPECT_EQ(pulledBy({81, 0}).projectorSpeed(15), 15);
    // A pull too short gives exactly 0 and a very long one exactly the maximum passed in. An
    // undefined result would fail these equalities too.
    EXPECT_EQ(pulledBy({5, 0}).projectorSpeed(15), 0);
    EXPECT_NEAR(pulledBy({69, 0}, 2).waterProjectorSpeed(30, 1024), 4, 1e-9);
    EXPECT_EQ(pulledBy({900, 0}, 2).waterProjectorSpeed(30, 1024), 30);
}

} // namespace
} // namespace tindravel
