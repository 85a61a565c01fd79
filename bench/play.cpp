// Speed of the play screen on the real pack made by scripts/build: starting the "MainEx" scene,
// one frame while a finger drags across the wheel, and the bot's whole play of Genesis 1:1.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "bench/support/BenchFolder.h"
#include "bots/VerseBot.h"
#include "content/GameState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Resources.h"
#include "play/Pan.h"
#include "scenes/SceneList.h"

namespace {

// A data folder of its own and the real pack; false (and the benchmark skipped) without a pack.
bool Prepare(benchmark::State& state) {
    return OpenBenchFolder(state, "play");
}

void LoadPlay(engine::HeadlessDriver& driver) {
    engine::Engine::Reset();
    SceneList::RegisterAll();
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 0;
    engine::Engine::LoadSceneNow("MainEx");
    driver.StepUntil([] { return VerseBot::WheelReady(); }, 120);
}

void BM_StartPlayScene(benchmark::State& state) {
    if (!Prepare(state)) return;
    engine::HeadlessDriver driver;
    for (auto _ : state) {
        engine::Engine::Reset();
        SceneList::RegisterAll();
        engine::Engine::LoadSceneNow("MainEx");
        driver.Step();  // the start step: the level is loaded, batched and laid out
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_StartPlayScene)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDragging(benchmark::State& state) {
    if (!Prepare(state)) return;
    engine::HeadlessDriver driver;
    LoadPlay(driver);
    const auto& slots = *Pan::instance()->letterPositions;
    driver.PressWorld(slots[0]);
    driver.Step();
    size_t i = 0;
    for (auto _ : state) {
        // Back and forth between two slots and the space between them.
        const engine::Vec2 a = slots[i % 2], b = slots[(i + 1) % 2];
        driver.MoveWorld(engine::Vec2::Lerp(a, b, (i % 3) / 2.0f));
        driver.Step();
        ++i;
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_FrameWhileDragging)->Unit(benchmark::kMicrosecond);

void BM_BotPlaysGenesis1v1(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) {
        std::ostringstream out;
        if (VerseBot::Run("1:0:0", "classic", out) != 0) {
            state.SkipWithError(out.str().c_str());
            break;
        }
        engine::Engine::Reset();
    }
}
BENCHMARK(BM_BotPlaysGenesis1v1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInFolder(argc, argv);
}
