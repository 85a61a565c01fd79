// Speed of the reading features on the real pack made by scripts/build (with the meanings of
// dict-gcide): opening a meaning card and the statistics screen over Home, each the frame it
// appears in plus its drawing, and one meaning lookup. A frame at 60 Hz is 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/support/BenchFolder.h"
#include "bench/support/NullPainter.h"
#include "content/Meanings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Offscreen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Resources.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "menus/StatisticsDialog.h"
#include "progress/Prefs.h"
#include "scenes/SceneList.h"
#include "scenes/ServicesSetup.h"
#include "ui/DialogController.h"
#include "ui/MeaningDialog.h"

namespace {

// A data folder of its own and the real pack; false (and the benchmark skipped) without a pack
// or without meanings in it.
bool Prepare(benchmark::State& state) {
    if (!OpenBenchFolder(state, "reading")) return false;
    if (!Meanings::Find("firmament")) {
        state.SkipWithError("the pack has no meanings (install dict-gcide, run scripts/build)");
        return false;
    }
    return true;
}

// Home with no dialog over it.
void LoadHome(engine::HeadlessDriver& driver) {
    engine::Engine::Reset();
    SceneList::RegisterAll();
    engine::Engine::LoadSceneNow("Home");
    driver.StepSeconds(0.5f);
    while (DialogController::AnyDialogShowing()) {
        DialogController::instance()->CloseCurrentDialog();
        driver.StepSeconds(1.0f);
    }
}

// How the frame a dialog appears in is drawn.
enum Draw { NONE = 0, SUBMIT = 1, SOFTWARE = 2 };

// Opens a dialog with open() and runs the frame it appears in, drawn as asked: not at all (the
// game's update only), submitted to a painter that rasterises nothing (the game's side of
// drawing), or rasterised by the offscreen software renderer (which a window leaves to the
// GPU). The dialog is closed again outside the timing.
template <typename Open>
void OpenAndClose(benchmark::State& state, Open open, int draw) {
    engine::HeadlessDriver driver;
    LoadHome(driver);
    engine::Offscreen target(720, 1280);
    for (auto _ : state) {
        if (!open()) {
            state.SkipWithError("the dialog did not open");
            break;
        }
        driver.Step();
        if (draw == SUBMIT) {
            static std::vector<engine::Graphic*> order;
            NullPainter painter;
            engine::DrawOrder::Collect(order);
            for (auto* g : order) g->Paint(painter);
            benchmark::DoNotOptimize(painter.glyphs);
        }
        if (draw == SOFTWARE) target.Draw();
        state.PauseTiming();
        DialogController::instance()->CloseCurrentDialog();
        driver.StepSeconds(1.0f);
        state.ResumeTiming();
    }
    engine::Engine::Reset();
}

// The argument is a Draw.
void BM_OpenMeaningCard(benchmark::State& state) {
    if (!Prepare(state)) return;
    OpenAndClose(
        state, [] { return MeaningDialog::Show("firmament") != nullptr; },
        static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenMeaningCard)->Arg(NONE)->Arg(SUBMIT)->Arg(SOFTWARE)->Unit(benchmark::kMillisecond);

void BM_OpenStatistics(benchmark::State& state) {
    if (!Prepare(state)) return;
    OpenAndClose(
        state, [] { return StatisticsDialog::Open() != nullptr; },
        static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenStatistics)->Arg(NONE)->Arg(SUBMIT)->Arg(SOFTWARE)->Unit(benchmark::kMillisecond);

// The game's yes/no question, opened the same way: the baseline of any dialog.
void BM_OpenYesNo(benchmark::State& state) {
    if (!Prepare(state)) return;
    OpenAndClose(
        state,
        [] {
            DialogController::instance()->ShowYesNoDialog("Replay", "Do you want to replay?",
                                                          nullptr, nullptr, DialogShow::STACK);
            return DialogController::AnyDialogShowing();
        },
        static_cast<int>(state.range(0)));
}
BENCHMARK(BM_OpenYesNo)->Arg(NONE)->Arg(SUBMIT)->Arg(SOFTWARE)->Unit(benchmark::kMillisecond);

// The frame and drawing of Home alone, the cost the two above add to.
void BM_HomeFrameAndDraw(benchmark::State& state) {
    if (!Prepare(state)) return;
    engine::HeadlessDriver driver;
    LoadHome(driver);
    engine::Offscreen target(720, 1280);
    for (auto _ : state) {
        driver.Step();
        target.Draw();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_HomeFrameAndDraw)->Unit(benchmark::kMillisecond);

// The statistics' figures alone.
void BM_ComputeStatistics(benchmark::State& state) {
    if (!Prepare(state)) return;
    engine::HeadlessDriver driver;
    LoadHome(driver);
    for (auto _ : state) benchmark::DoNotOptimize(StatisticsDialog::Compute(20000));
    engine::Engine::Reset();
}
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMillisecond);

void BM_FindMeaning(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(Meanings::Find("begat"));
}
BENCHMARK(BM_FindMeaning)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInFolder(argc, argv);
}
