// Cost of synthesising the game's sounds: each track is made once, when it is first played, so
// this is the pause a player would feel when a new track starts.
#include <benchmark/benchmark.h>

#include "ui/SoundBank.h"

static void BM_RenderTrack(benchmark::State& state) {
    auto type = static_cast<Music::Type>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::RenderMusic(type));
}
BENCHMARK(BM_RenderTrack)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

static void BM_RenderEffects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoundBank::RenderClick());
        benchmark::DoNotOptimize(SoundBank::RenderMatch());
        benchmark::DoNotOptimize(SoundBank::RenderWin());
    }
}
BENCHMARK(BM_RenderEffects)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
