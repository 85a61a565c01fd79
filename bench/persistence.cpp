// Costs of the persistence layer: encrypted preference reads and writes (first and repeated),
// saving the store, and the random-mode progress calls on a realistic chapter file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/LevelCounter.h"
#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"

namespace {

// A temporary data folder with an open store and a pack whose catalogue has 1191 subworlds of
// 30 levels each (world 0 one subworld, 66 books of 18 subworlds, the last two of 19).
struct Folder {
    Folder() {
        char pattern[] = "/tmp/velmora-bench-XXXXXX";
        dir = mkdtemp(pattern);
        engine::Log::SetEcho(false);
        engine::PrefStore::Instance().Open(dir);
        engine::DataFolder::SetRoot(dir);
        LevelCounter catalogue;
        catalogue.worlds.push_back({std::vector<int32_t>(1, 30)});
        for (int w = 1; w <= 66; ++w) {
            catalogue.worlds.push_back({std::vector<int32_t>(w >= 65 ? 19 : 18, 30)});
        }
        engine::ResourcePack::Writer writer((dir / "bench.pack").string());
        writer.Put(LevelCounter::PATH, LevelCounter::TYPE, nlohmann::json(catalogue).dump());
        writer.Commit();
        engine::Resources::SetPackFile((dir / "bench.pack").string());
    }
    ~Folder() {
        engine::PrefStore::Instance().Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

Folder& Shared() {
    static Folder folder;
    return folder;
}

void BM_FirstReadOfAKey(benchmark::State& state) {
    Shared();
    SecurePrefs::SetInt("coins", 42);
    for (auto _ : state) {
        state.PauseTiming();
        SecurePrefs::SetSettings({});  // forgets the ciphers: the next read derives the key
        state.ResumeTiming();
        benchmark::DoNotOptimize(SecurePrefs::GetInt("coins"));
    }
}
BENCHMARK(BM_FirstReadOfAKey);

// A screen's first reads of 150 encrypted keys from cold ciphers (a full save's world records):
// Arg 0 derives each key on its read, Arg 1 first derives them all in parallel as the game's
// start-up check of the stored values does (included in the time).
void BM_FirstReadOf150Keys(benchmark::State& state) {
    Shared();
    std::vector<std::string> keys;
    for (int i = 0; i < 150; ++i) {
        keys.push_back("unlockedinfo_world_" + std::to_string(i));
        SecurePrefs::SetString(keys.back(), "3|7");
    }
    for (auto _ : state) {
        state.PauseTiming();
        SecurePrefs::SetSettings({});
        state.ResumeTiming();
        if (state.range(0) == 1)
            SecurePrefs::CheckStoredValues([](std::string_view) { return true; }, keys);
        for (const auto& k : keys) benchmark::DoNotOptimize(SecurePrefs::GetString(k));
    }
    for (const auto& k : keys) SecurePrefs::DeleteKey(k);
}
BENCHMARK(BM_FirstReadOf150Keys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RepeatedRead(benchmark::State& state) {
    Shared();
    SecurePrefs::SetInt("coins", 42);
    for (auto _ : state) benchmark::DoNotOptimize(SecurePrefs::GetInt("coins"));
}
BENCHMARK(BM_RepeatedRead);

void BM_RepeatedWrite(benchmark::State& state) {
    Shared();
    int32_t coins = 0;
    for (auto _ : state) SecurePrefs::SetInt("coins", ++coins);
}
BENCHMARK(BM_RepeatedWrite);

void BM_SaveAfter100Writes(benchmark::State& state) {
    Shared();
    int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int k = 0; k < 100; ++k) SecurePrefs::SetInt("key" + std::to_string(k), round + k);
        state.ResumeTiming();
        SecurePrefs::Save();
    }
}
BENCHMARK(BM_SaveAfter100Writes)->Unit(benchmark::kMillisecond);

// A chapter file of 1191 lines holding 3 entries in every line (3573 entries).
void WriteChapterFile() {
    std::vector<std::string> lines;
    for (int i = 0; i < RandomProgressController::CHAPTER_LINES; ++i) {
        lines.push_back("|" + std::to_string(i / 18) + "." + std::to_string(i % 18) + ".0|" +
                        std::to_string(i / 18) + "." + std::to_string(i % 18) + ".1|" +
                        std::to_string(i / 18) + "." + std::to_string(i % 18) + ".2|");
    }
    engine::DataFolder::WriteAllLines(RandomProgressController::CHAPTER_FILE, lines);
}

void BM_SaveDoneVerse(benchmark::State& state) {
    Shared();
    WriteChapterFile();
    RandomProgressController progress;
    int level = 3;
    for (auto _ : state) {
        progress.SaveDoneVerse(ModeType::CHAPTER, 40, 5, level);
        level = level == 29 ? 3 : level + 1;
    }
}
BENCHMARK(BM_SaveDoneVerse)->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_IsVerseDone(benchmark::State& state) {
    Shared();
    WriteChapterFile();
    RandomProgressController progress;
    const bool present = state.range(0) == 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            progress.IsVerseDone(ModeType::CHAPTER, 66, present ? 1 : 18, present ? 2 : 29));
    }
    state.SetLabel(present ? "entry present" : "entry absent");
}
BENCHMARK(BM_IsVerseDone)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
