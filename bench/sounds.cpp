// Cost of synthesising the game's sounds: a track is made on a helper thread ahead of its use
// (or when first asked for where there are no threads), so this is the work behind each track.
#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "ui/SoundBank.h"

static void BM_RenderTrack(benchmark::State& state) {
    auto type = static_cast<Music::Type>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoundBank::RenderMusic(type, 7, engine::Audio::RATE));
    }
}
BENCHMARK(BM_RenderTrack)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

static void BM_RenderEffects(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SoundBank::RenderClick(engine::Audio::RATE));
        benchmark::DoNotOptimize(SoundBank::RenderMatch(engine::Audio::RATE));
        benchmark::DoNotOptimize(SoundBank::RenderWin(engine::Audio::RATE));
    }
}
BENCHMARK(BM_RenderEffects)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
