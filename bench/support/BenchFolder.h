#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Resources.h"

// The level pack the build made, which the game benchmarks play on.
inline const std::string BENCH_PACK = VELMORA_BINARY_DIR "/velmora.pack";

// The data folder a benchmark program made for itself (empty until OpenBenchFolder made one).
inline std::filesystem::path& BenchFolderMade() {
    static std::filesystem::path made;
    return made;
}

// Gives a benchmark program a data folder of its own (made once, under /tmp, named after TAG) and
// the real pack, with the log kept quiet; false, and the benchmark skipped, without a pack.
inline bool OpenBenchFolder(benchmark::State& state, const char* tag) {
    if (!std::filesystem::exists(BENCH_PACK)) {
        state.SkipWithError("build/velmora.pack is missing (run scripts/build)");
        return false;
    }
    static const std::filesystem::path dir = [tag] {
        std::string pattern = std::string("/tmp/velmora-bench-") + tag + "-XXXXXX";
        if (!mkdtemp(pattern.data())) return std::filesystem::path("/tmp");
        BenchFolderMade() = pattern;
        return std::filesystem::path(pattern);
    }();
    engine::Log::SetEcho(false);
    engine::PrefStore::Instance().Open(dir);
    engine::DataFolder::SetRoot(dir);
    if (engine::Resources::PackFile() != BENCH_PACK) engine::Resources::SetPackFile(BENCH_PACK);
    return true;
}

// Closes the store and removes the folder OpenBenchFolder made (nothing when it made none). Called
// by the program's main before it returns, while the store still exists.
inline void CloseBenchFolder() {
    if (BenchFolderMade().empty()) return;
    engine::PrefStore::Instance().Close();
    std::error_code ec;
    std::filesystem::remove_all(BenchFolderMade(), ec);
    BenchFolderMade().clear();
}

// The main of a benchmark program that uses OpenBenchFolder: runs the benchmarks asked for, then
// removes the program's data folder, so runs (the suite runs each program once) leave none.
inline int RunBenchmarksInFolder(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseBenchFolder();
    return 0;
}
