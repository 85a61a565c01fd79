// The late game against the first day, in one run: a data folder with the whole Bible done (the
// full save of velmora-fullsave) and a fresh one, on the real pack made by scripts/build. For each:
// start-up to the first frame, opening every menu screen in every mode, starting a verse in each
// mode (the draw included) and the save after a found word. Then the preference store itself
// with and without 31,000 per-level keys: the first read of a key and one save.
// Argument 0 is the fresh save, 1 the full one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "bots/VerseBot.h"
#include "content/GameState.h"
#include "content/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Resources.h"
#include "menus/ModeController.h"
#include "platform/ads/AdNetwork.h"
#include "play/MainController.h"
#include "play/VerseInProgress.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "scenes/SceneList.h"
#include "tools/fullsave/FullSave.h"

namespace {

const std::string PACK = VELMORA_BINARY_DIR "/velmora.pack";

std::filesystem::path TempFolder(const char* name) {
    std::string pattern = std::string("/tmp/velmora-bench-") + name + "-XXXXXX";
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// The two data folders, made once per run on first use; removed by ForgetSaves before main
// returns, while the engine and the store they close still exist (at static destruction they
// may be gone first).
struct Saves {
    Saves() {
        engine::Log::SetEcho(false);
        engine::Resources::SetPackFile(PACK);
        fresh = TempFolder("fresh");
        full = TempFolder("full");
        empty = TempFolder("empty");
        ok = !fresh.empty() && !full.empty() && !empty.empty() && FullSave::Write(full).ok;
    }
    ~Saves() {
        engine::Engine::Reset();
        engine::PrefStore::Instance().Close();
        std::filesystem::remove_all(fresh);
        std::filesystem::remove_all(full);
        std::filesystem::remove_all(empty);
    }
    // The two saves, and an empty folder the timed opens start from.
    std::filesystem::path fresh, full, empty;
    bool ok = false;
};

std::unique_ptr<Saves>& SavesHeld() {
    static std::unique_ptr<Saves> saves;
    return saves;
}

Saves& TheSaves() {
    if (!SavesHeld()) SavesHeld() = std::make_unique<Saves>();
    return *SavesHeld();
}

// Closes the game over the saves and removes them, when a benchmark made them.
void ForgetSaves() {
    SavesHeld().reset();
}

// Points the game at one of the saves, as the program does when it starts; false (and the
// benchmark skipped) without the pack.
bool Use(benchmark::State& state, int64_t which) {
    if (!std::filesystem::exists(PACK)) {
        state.SkipWithError("build/velmora.pack is missing (run scripts/build)");
        return false;
    }
    if (!TheSaves().ok) {
        state.SkipWithError("the full save could not be written");
        return false;
    }
    const std::filesystem::path& dir = which ? TheSaves().full : TheSaves().fresh;
    engine::Engine::Reset();
    engine::PrefStore::Instance().Open(dir);
    engine::DataFolder::SetRoot(dir);
    engine::Camera::SetScreenSize(720, 1280);
    engine::Input::Reset();
    engine::Audio::UseSilent();
    platform::AdNetwork::Instance().Reset();
    platform::AdNetwork::Instance().settings.fillRate = 0;
    state.SetLabel(which ? "whole Bible done" : "fresh save");
    return true;
}

// The game as it stands once started: the scenes registered, the persistent bundle made.
void Started(engine::HeadlessDriver& driver) {
    engine::Engine::Reset();
    SceneList::RegisterAll();
    engine::Engine::LoadSceneNow(SceneList::FirstScene());
    driver.Step();
}

// What the program does from opening the store to its first frame: the store opened, its
// encrypted values checked, the scenes registered and the first one built and drawn. With the
// second argument 1 the keys' ciphers are derived afresh each round, as in a new process (the
// check derives every stored key's, in parallel); with 0 they are kept from the last round.
void BM_StartUpToTheFirstFrame(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    const std::filesystem::path dir = engine::DataFolder::Root();
    const bool freshCiphers = state.range(1) == 1;
    engine::HeadlessDriver driver;
    for (auto _ : state) {
        // A process starts with nothing in memory: what the last round read is dropped untimed.
        state.PauseTiming();
        engine::Engine::Reset();
        engine::PrefStore::Instance().Open(TheSaves().empty);
        if (freshCiphers) SecurePrefs::SetSettings({});
        state.ResumeTiming();
        engine::PrefStore::Instance().Open(dir);
        Prefs::CheckStoredValues();
        SceneList::RegisterAll();
        engine::Engine::LoadSceneNow(SceneList::FirstScene());
        driver.Step();
    }
    if (freshCiphers) {
        state.SetLabel(std::string(state.range(0) ? "whole Bible done" : "fresh save") +
                       ", ciphers derived afresh");
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_StartUpToTheFirstFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The two parts of the start-up that read the save: the preference store and the progress files
// (read into their index, with the counters checked against them).
void BM_StartUpOpenTheStore(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    const std::filesystem::path dir = engine::DataFolder::Root();
    for (auto _ : state) {
        state.PauseTiming();
        engine::PrefStore::Instance().Open(TheSaves().empty);
        state.ResumeTiming();
        engine::PrefStore::Instance().Open(dir);
    }
}
BENCHMARK(BM_StartUpOpenTheStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StartUpReadTheProgress(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    RandomProgressController progress;
    for (auto _ : state) {
        progress.Reload();
        for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
            benchmark::DoNotOptimize(progress.IsVerseDone(mode, 1, 0, 0));
        }
    }
}
BENCHMARK(BM_StartUpReadTheProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Opens a menu screen in a mode; the book screens of Psalms and Psalm 119, the longest lists.
void BM_OpenMenuScreen(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    static const char* const screens[] = {SceneNames::SELECT_MODE, SceneNames::SELECT_WORLD,
                                          SceneNames::SELECT_SUBWORLD, SceneNames::SELECT_LEVEL};
    const char* screen = screens[state.range(1)];
    const auto mode = static_cast<ModeType>(state.range(2));
    engine::HeadlessDriver driver;
    Started(driver);
    ModeController::Set(mode);
    RandomProgressController::SetCurrentMode(mode);
    // 0: opened again; the first opening in a run: 1 cold (no key's cipher derived, no progress
    // file read), 2 after a start as the program makes it (the stored keys' ciphers derived by
    // the start-up check, the files not read yet), 3 the same once the read ahead after the
    // first frame has ended and been taken.
    const int64_t first = state.range(3);
    for (auto _ : state) {
        if (first > 0) {
            state.PauseTiming();
            SecurePrefs::SetSettings({});
            auto* progress = RandomProgressController::instance();
            if (progress) progress->Reload();
            if (first >= 2) Prefs::CheckStoredValues();
            if (first == 3 && progress) {
                progress->WarmUp();
                while (!progress->WarmUpReady()) std::this_thread::yield();
                progress->PollWarmUp();
            }
            state.ResumeTiming();
        }
        GameState::currentWorld = 19;
        GameState::currentSubWorld = 118;
        engine::Engine::LoadSceneNow(screen);
        driver.Step();
    }
    static const char* const firsts[] = {"", ", first in the run, cold",
                                         ", first in the run, after the start-up",
                                         ", first in the run, after the read ahead"};
    state.SetLabel(std::string(state.range(0) ? "whole Bible done, " : "fresh save, ") + screen +
                   ", " + ModeName(mode) + firsts[first]);
    engine::Engine::Reset();
    RandomProgressController::SetCurrentMode(ModeType::CLASSIC);
}
BENCHMARK(BM_OpenMenuScreen)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);

// What the read ahead after the first frame costs the main thread: starting it (the catalogue's
// shape copied, the thread started) and taking its result at the start of a frame (the indices
// moved in, the counters checked against them). The read itself runs on the helper thread.
void BM_ReadAheadOnTheMainThread(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    engine::HeadlessDriver driver;
    Started(driver);
    auto* progress = RandomProgressController::instance();
    for (auto _ : state) {
        state.PauseTiming();
        progress->Reload();
        state.ResumeTiming();
        progress->WarmUp();
        state.PauseTiming();
        while (!progress->WarmUpReady()) std::this_thread::yield();
        state.ResumeTiming();
        progress->PollWarmUp();
    }
    engine::Engine::Reset();
}
BENCHMARK(BM_ReadAheadOnTheMainThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Starts a verse of Revelation 22 (the one verse left on the full save) in a mode: the draw, the
// level's load, the batches and the first word on the wheel.
void BM_StartAVerse(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    const auto mode = static_cast<ModeType>(state.range(1));
    engine::HeadlessDriver driver;
    Started(driver);
    ModeController::Set(mode);
    RandomProgressController::SetCurrentMode(mode);
    for (auto _ : state) {
        GameState::currentWorld = 66;
        GameState::currentSubWorld = 21;
        GameState::currentLevel = 20;
        engine::Engine::LoadSceneNow(SceneNames::MAIN);
        driver.Step();
    }
    state.SetLabel(std::string(state.range(0) ? "whole Bible done, " : "fresh save, ") +
                   ModeName(mode));
    engine::Engine::Reset();
    RandomProgressController::SetCurrentMode(ModeType::CLASSIC);
}
BENCHMARK(BM_StartAVerse)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);

// What a found word costs on disk: the verse in progress stored and the store saved.
void BM_SaveAfterAFoundWord(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    engine::HeadlessDriver driver;
    Started(driver);
    GameState::currentWorld = 1;
    GameState::currentSubWorld = 0;
    GameState::currentLevel = 0;
    engine::Engine::LoadSceneNow(SceneNames::MAIN);
    driver.StepUntil([] { return VerseBot::WheelReady(); }, 120);
    VerseBot::Drag(driver, VerseBot::SlotsFor(MainController::instance()->Session().CurrentWord()));
    driver.Step();
    if (Prefs::GetVerseState(1, 0, 0).empty()) {
        state.SkipWithError("the word was not found");
        return;
    }
    for (auto _ : state) VerseInProgress::Store(MainController::instance()->Session(), true);
    Prefs::DeleteVerseState(1, 0, 0);
    SecurePrefs::Save();
    engine::Engine::Reset();
}
BENCHMARK(BM_SaveAfterAFoundWord)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The store alone, holding no per-level key or the full save's 31,000 wheel orders: the first
// read of an encrypted key (its cipher made afresh) and one save after one write.
void BM_StoreFirstReadOfAKey(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    state.SetLabel(std::to_string(engine::PrefStore::Instance().Keys().size()) + " keys");
    SecurePrefs::SetInt("bench_key", 42);
    for (auto _ : state) {
        state.PauseTiming();
        SecurePrefs::SetSettings({});  // forgets the ciphers: the next read derives the key
        state.ResumeTiming();
        benchmark::DoNotOptimize(SecurePrefs::GetInt("bench_key"));
    }
    SecurePrefs::DeleteKey("bench_key");
    SecurePrefs::Save();
}
BENCHMARK(BM_StoreFirstReadOfAKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StoreSaveAfterOneWrite(benchmark::State& state) {
    if (!Use(state, state.range(0))) return;
    state.SetLabel(std::to_string(engine::PrefStore::Instance().Keys().size()) + " keys");
    int32_t coins = 0;
    for (auto _ : state) {
        engine::PrefStore::Instance().SetInt("bench_coins", ++coins);
        engine::PrefStore::Instance().Save();
    }
    engine::PrefStore::Instance().DeleteKey("bench_coins");
    engine::PrefStore::Instance().Save();
}
BENCHMARK(BM_StoreSaveAfterOneWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ForgetSaves();
    return 0;
}
