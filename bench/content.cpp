// Speed of the content layer: building the whole pack, loading a level, opening and checking the
// catalogue, the catalogue sums and word-list lookups, all on the real pack and text made by
// scripts/build.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/storage/ResourcePack.h"
#include "engine/storage/Resources.h"
#include "puzzle/GameLevel.h"
#include "tools/levels/LevelPackBuilder.h"

namespace {

// The folder macro must be a string literal, as it is joined to the file name at compile time.
const std::string PACK = VELMORA_BINARY_DIR "/velmora.pack";
const std::string KJV = VELMORA_BINARY_DIR "/kjv.txt";
const std::string DICT = "/usr/share/dict/american-english";

// Runs before the timed loop, so choosing the pack is not measured. The pack stays set from one
// benchmark to the next and is set again only when another is in force. On false the caller must
// return at once.
bool UsePack(benchmark::State& state) {
    if (!std::filesystem::exists(PACK)) {
        state.SkipWithError("build/velmora.pack is missing (run scripts/build)");
        return false;
    }
    if (engine::Resources::PackFile() != PACK) engine::Resources::SetPackFile(PACK);
    return true;
}

void BM_BuildWholePack(benchmark::State& state) {
    if (!std::filesystem::exists(KJV)) {
        state.SkipWithError("build/kjv.txt is missing (run scripts/build)");
        return;
    }
    // Written to the temporary folder, so the pack the other benchmarks read is left alone.
    const std::string out =
        (std::filesystem::temp_directory_path() / "velmora-bench.pack").string();
    for (auto _ : state) {
        LevelPackBuilder builder;
        if (!builder.Build(KJV, DICT, out)) {
            // The library needs the loop left by hand after an error; the clean-up below still
            // runs.
            state.SkipWithError(builder.Error().c_str());
            break;
        }
    }
    std::filesystem::remove(out);
}
// A fixed count of three rounds, instead of letting the library choose how many to time.
BENCHMARK(BM_BuildWholePack)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadLevel(benchmark::State& state) {
    if (!UsePack(state)) return;
    int32_t level = 0;
    const int32_t levels = Zenivo::Utils::GetNumLevels(19, 118);  // Psalm 119, the longest chapter
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zenivo::Utils::Load(19, 118, level));
        // Walks through the chapter's levels and starts again at 0, so the time is not that of one
        // verse.
        level = (level + 1) % levels;
    }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMicrosecond);

void BM_GetTotalNumLevels(benchmark::State& state) {
    if (!UsePack(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(Zenivo::Utils::GetTotalNumLevels());
}
BENCHMARK(BM_GetTotalNumLevels)->Unit(benchmark::kMicrosecond);

// Opening the pack: the catalogue read and checked against the level records (every count
// against its subworld's records), as every start does once.
void BM_OpenAndCheckCatalogue(benchmark::State& state) {
    if (!std::filesystem::exists(PACK)) {
        state.SkipWithError("build/velmora.pack is missing (run scripts/build)");
        return;
    }
    for (auto _ : state) {
        // Set in every round, without UsePack, which would leave a pack already in force
        // untouched.
        engine::Resources::SetPackFile(PACK);
        benchmark::DoNotOptimize(Zenivo::Utils::PackProblem());
    }
}
BENCHMARK(BM_OpenAndCheckCatalogue)->Unit(benchmark::kMillisecond);

// Opening the pack file alone: every record read once and hashed against the pack's digest
// (CPU time is the figure that counts; the file is in the system's cache after the first run).
void BM_OpenPackWithDigestCheck(benchmark::State& state) {
    if (!std::filesystem::exists(PACK)) {
        state.SkipWithError("build/velmora.pack is missing (run scripts/build)");
        return;
    }
    for (auto _ : state) {
        auto pack = engine::ResourcePack::Open(PACK);
        if (!pack) {
            state.SkipWithError("the pack does not open");
            break;
        }
        benchmark::DoNotOptimize(pack.get());
    }
}
BENCHMARK(BM_OpenPackWithDigestCheck)->Unit(benchmark::kMillisecond);

void BM_WordLookup(benchmark::State& state) {
    if (!UsePack(state)) return;
    const char* words[] = {"LORD", "shepherd", "waters", "zebra", "qzx"};
    size_t i = 0;
    for (auto _ : state) {
        const char* word = words[i++ % std::size(words)];
        // The second list is searched only when the first lacks the word, so the cost differs by
        // word and the mix shapes the average.
        benchmark::DoNotOptimize(Zenivo::Utils::InWordCollection(word) ||
                                 Zenivo::Utils::InDictionaryCollection(word));
    }
}
BENCHMARK(BM_WordLookup)->Unit(benchmark::kMicrosecond);

void BM_ProcessVerseByTwo(benchmark::State& state) {
    const std::string verse =
        "Gen 1:2 And the earth was without form, and void; and darkness was upon the face of the "
        "deep. And the Spirit of God moved upon the face of the waters.";
    for (auto _ : state) {
        // A new level each round keeps one round's words out of the next. No pack is needed here.
        GameLevel level;
        level.SetFirstVerse(1, verse);
        benchmark::DoNotOptimize(level.regularWordsString);
    }
}
BENCHMARK(BM_ProcessVerseByTwo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Silenced before anything runs, so log lines do not mix with the results.
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
