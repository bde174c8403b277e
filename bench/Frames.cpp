// What the game's own frames cost at 1280 x 720, over the solutions of all the levels: the update and
// the batches, without the GPU's share.
#include <algorithm>
#include <array>
#include <ctime>

#include <benchmark/benchmark.h>

#include "display/DrawList.h"
#include "display/Stage.h"
#include "driver/LevelPlay.h"
#include "framework/PhysicsWorld.h"
#include "game/levels/ALevel.h"
#include "game/screens/LevelFlow.h"
#include "levels/Playthrough.h"
#include "runtime/Files.h"

namespace tindravel {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Wall time, so a frame that lost the processor to another program shows the loss here, though not
// in threadMs.
double msSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// This thread's processor time: what the frame itself cost, without the time that others took it away.
double threadMs() {
    // Both parts are joined as milliseconds: 2 s and 500,000,000 ns give 2500. The callers
    // subtract two readings taken on the same thread, so where this clock starts does not matter.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One call of the listener in playSolution. Both times cover the same stretch of work, and
// inFlight is the level's state at its end.
struct Frame {
    double ms = 0;
    double processorMs = 0;
    bool inFlight = false;
    std::size_t drawCalls = 0;
};

// Plays the plan's script in a fresh game and records an entry at each enterFrame. An entry runs
// from the end of the previous listener call to the end of this call's drawFrame, so it takes in
// whatever the game did in between. The first one starts where the listener is added.
std::vector<Frame> playSolution(const LevelPlan& plan) {
    Playthrough playthrough(plan, TEST_SCREENS.front());
    std::vector<Frame> frames;
    Owner listener;
    auto start = Stopwatch::now();
    double startProcessor = threadMs();
    stage().enterFrame.add(listener, [&](double) {
        // Building the batches belongs to the measured time, so it comes before either clock is
        // read.
        const std::size_t drawCalls = playthrough.game().drawFrame().batches().size();
        frames.push_back({msSince(start), threadMs() - startProcessor,
                          runningLevel().statoGioco() == STATO_VOLO, drawCalls});
        // The clocks restart after push_back, which keeps the vector's growth out of the next
        // entry.
        start = Stopwatch::now();
        startProcessor = threadMs();
    });
    playthrough.play(plan.number == BOSS_LEVEL ? "launch -90 2\nwait 600"
                                               : readFile(plan.solutionPath("1280x720")).value());
    return frames;
}

// The mean wall time of 30 physics steps, taken directly on the engine world after one launch,
// without the game's own work around them.
double bareStepMs(const LevelPlan& plan) {
    constexpr int STEPS = 30;
    Playthrough playthrough(plan, TEST_SCREENS.front());
    playthrough.play("launch -90 2");
    const auto start = Stopwatch::now();
    for (int step = 0; step < STEPS; ++step)
        runningLevel().physicsWorld().engineWorld.step(runningLevel().getTimeStep());
    return msSince(start) / STEPS;
}

// The smallest time of the three runs counts for each frame, and the largest of these is reported.
// Times of 1.9, 0.4 and 0.5 ms count as 0.4. Wall and processor time are reduced separately, so
// they may come from different runs and name different frames.
void framesOfEverySolution(benchmark::State& state) {
    constexpr int RUNS = 3;
    double busiestMs = 0, slowestMs = 0;
    std::size_t drawCalls = 0;
    int busiestLevel = 1, slowestLevel = 1, slowestFrame = 0;
    double slowestProcessorMs = 0;
    int slowestProcessorLevel = 1, slowestProcessorFrame = 0;
    for (auto _ : state) {
        for (int number = 1; number <= BOSS_LEVEL; ++number) {
            // The runs are the same frame for frame; the quickest of each frame was not interrupted, on a
            // machine that others share.
            const LevelPlan plan(TINDRAVEL_SOURCE_DIR, number);
            std::array<std::vector<Frame>, RUNS> runs;
            for (std::vector<Frame>& run : runs)
                run = playSolution(plan);
            // The first run sets the length and supplies the draw calls and the flight state. The
            // other runs are indexed by its length, so they must be no shorter.
            const std::vector<Frame>& first = runs.front();
            double flightMs = 0, flightFrames = 0;
            for (std::size_t index = 0; index < first.size(); ++index) {
                double ms = first[index].ms, processorMs = first[index].processorMs;
                for (const std::vector<Frame>& run : runs) {
                    ms = std::min(ms, run[index].ms);
                    processorMs = std::min(processorMs, run[index].processorMs);
                }
                if (processorMs > slowestProcessorMs) {
                    slowestProcessorMs = processorMs;
                    slowestProcessorLevel = number;
                    slowestProcessorFrame = static_cast<int>(index);
                }
                if (ms > slowestMs) {
                    slowestMs = ms;
                    slowestLevel = number;
                    slowestFrame = static_cast<int>(index);
                }
                drawCalls = std::max(drawCalls, first[index].drawCalls);
                flightMs += first[index].inFlight ? ms : 0;
                // A true flag adds 1, so this counts the frames that went into the sum above.
                flightFrames += first[index].inFlight;
            }
            // A level without a frame of flight gives 0 / 0, a NaN, which compares false and
            // leaves the busiest level as it was.
            if (flightMs / flightFrames > busiestMs) {
                busiestMs = flightMs / flightFrames;
                busiestLevel = number;
            }
        }
    }
    state.counters["busiest level"] = busiestLevel;
    state.counters["its flight, ms a frame (at most 0.25)"] = busiestMs;
    // The busiest level is known once the loop has ended, so it is played again here, outside the
    // benchmark's timing.
    state.counters["its bare Box2D step, ms"] = bareStepMs({TINDRAVEL_SOURCE_DIR, busiestLevel});
    state.counters["slowest frame, ms (at most 2)"] = slowestMs;
    state.counters["its level"] = slowestLevel;
    state.counters["its frame"] = slowestFrame;
    state.counters["slowest in processor time, ms"] = slowestProcessorMs;
    state.counters["that one's level"] = slowestProcessorLevel;
    state.counters["that one's frame"] = slowestProcessorFrame;
    state.counters["draw calls (at most 16)"] = static_cast<double>(drawCalls);
}
BENCHMARK(framesOfEverySolution)->Iterations(1)->Unit(benchmark::kSecond);

/// From the button to the batches of the first frame of play. A restart loads nothing, so the headless game
/// does the same work as the real one, without waiting for the next tick in between.
void restartOfEveryLevel(benchmark::State& state) {
    double slowestMs = 0;
    int mostFrames = 0;
    for (auto _ : state) {
        for (int number = 1; number <= BOSS_LEVEL; ++number) {
            const LevelPlan plan(TINDRAVEL_SOURCE_DIR, number);
            Playthrough playthrough(plan, TEST_SCREENS.front());
            HeadlessGame& game = playthrough.game();
            const int firstFrame = game.frame();
            // The game has been started by now. The clock takes in the restart, the frames of the
            // opening and one drawFrame.
            const auto start = Stopwatch::now();
            restartLevel();
            while (isLevelOpening())
                game.runFrames();
            game.drawFrame();
            slowestMs = std::max(slowestMs, msSince(start));
            mostFrames = std::max(mostFrames, game.frame() - firstFrame);
        }
    }
    state.counters["slowest restart, ms (at most 16)"] = slowestMs;
    state.counters["frames until play"] = mostFrames;
}
BENCHMARK(restartOfEveryLevel)->Iterations(1)->Unit(benchmark::kSecond);

/// A whole solution, starting the game and loading included, without drawing.
void driverSolvesALevel(benchmark::State& state) {
    const LevelPlan plan(TINDRAVEL_SOURCE_DIR, 3);
    const std::string solution = readFile(plan.solutionPath()).value();
    double frames = 0;
    for (auto _ : state) {
        // Each iteration starts a new game, so its whole frame count can be added, the frames of
        // the opening included.
        Playthrough playthrough(plan, TEST_SCREENS.front());
        playthrough.play(solution);
        frames += playthrough.game().frame();
    }
    state.counters["frames (at least 15k/s)"] = {frames, benchmark::Counter::kIsRate};
}
BENCHMARK(driverSolvesALevel)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tindravel
