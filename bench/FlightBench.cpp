// The cost of a frame while the bulb flies through level 3 at 1280 x 720.
#include <benchmark/benchmark.h>

#include "driver/HeadlessGame.h"
#include "driver/LevelPlay.h"
#include "driver/Script.h"
#include "game/levels/ALevel.h"

namespace tindravel {
namespace {

HeadlessOptions sourceTree() {
    HeadlessOptions options;
    options.appDir = TINDRAVEL_SOURCE_DIR;
    return options;
}

/// The update and the batches, without the GPU's share. Budget: 0.25 ms.
void frameOfFlight(benchmark::State& state) {
    HeadlessGame game(sourceTree());
    for (auto _ : state) {
        if (!builtLevel() || builtLevel()->statoGioco() != STATO_VOLO) {
            state.PauseTiming();
            runScript(game, "open 3\nlaunch -75 3");
            state.ResumeTiming();
        }
        game.runFrames();
        benchmark::DoNotOptimize(&game.drawFrame());
    }
}
BENCHMARK(frameOfFlight)->Unit(benchmark::kMillisecond);

/// A whole solution, loading included, without drawing. Budget: 15,000 frames a second.
void driverSolvesALevel(benchmark::State& state) {
    HeadlessGame game(sourceTree());
    const int firstFrame = game.frame();
    for (auto _ : state)
        runScript(game, "open 3\nlaunch -60 3\nlaunch -25 4\nuntil end win");
    state.counters["frames"] = {static_cast<double>(game.frame() - firstFrame), benchmark::Counter::kIsRate};
}
BENCHMARK(driverSolvesALevel)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tindravel
