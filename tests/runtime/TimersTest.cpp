/*
 * Advances a simulated clock frame by frame and compares the times at which the timers fire with
 * exact lists. The fixture records both timer events, and since no real time is waited for, the
 * results do not depend on the machine.
 */
#include <gmock/gmock.h>

#include "runtime/PauseTimer.h"
#include "support/TestRuntime.h"

namespace tindravel {
namespace {

using testing::ElementsAre;

struct Timers : testing::Test, TestRuntime {
    void record(IntervalTimer& timer) {
        timer.addEventListener("timer", owner, [this] { ticksMs.push_back(toMs(services.clock.now())); });
        timer.addEventListener("timerComplete", owner, [this] { ++completions; });
    }
    // Counts 60 frames to a second, so 300 ms are 18 frames; a part of a frame is dropped.
    void runMs(int ms) { runFrames(ms * 60 / 1000); }

    Owner owner;
    std::vector<double> ticksMs;
    int completions = 0;
};

TEST_F(Timers, TickWithoutDriftAndCompleteOnce) {
    services.frameRate = 50;
    IntervalTimer timer(50, 4);
    record(timer);
    timer.start();
    runFrames(50);
    // Frames last 20 ms here. Ticks due at 50, 100, 150 and 200 are seen at the next frame;
    // counting from the last tick instead would give 60, 120, 180 and 240.
    EXPECT_THAT(ticksMs, ElementsAre(60, 100, 160, 200));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.running());
}

TEST_F(Timers, AnIntervalOfAFrameOrLessTicksOnceAFrame) {
    for (const double delayMs : {0.0, 3.0, 1000.0 / 60}) {
        IntervalTimer timer(delayMs);
        timer.start();
        runFrames(600);
        EXPECT_EQ(timer.currentCount(), 600) << delayMs;
    }
    EXPECT_THROW(IntervalTimer(-1), std::invalid_argument);
}

TEST_F(Timers, APauseKeepsWhatHadRunOfTheInterval) {
    PauseTimer timer(1000);
    record(timer);
    timer.start();
    for (int pause = 0; pause < 2; ++pause) {
        runMs(300);
        timer.pause();
        runMs(5000);
        timer.resume();
    }
    // Two runs of 300 ms leave 400 of the 1000.
    EXPECT_EQ(timer.superTimerDelay(), 400);
    EXPECT_EQ(timer.delay(), 1000);
    runMs(1500);
    // The clock stands at 2 * 5300 = 10600, the remaining 400 lead to 11000, and a whole interval
    // follows.
    EXPECT_THAT(ticksMs, ElementsAre(11000, 12000));
}

TEST_F(Timers, ResumingATimerThatNeverRanGivesAWholeInterval) {
    PauseTimer timer(500, 1);
    record(timer);
    runMs(200);
    timer.pause();
    timer.start();
    runMs(2000);
    // Started at 200 ms, plus the whole 500.
    EXPECT_THAT(ticksMs, ElementsAre(700));
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace tindravel
