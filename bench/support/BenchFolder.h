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

// Gives a benchmark program a data folder of its own (made once, under /tmp, named after TAG) and
// the real pack, with the log kept quiet; false, and the benchmark skipped, without a pack.
inline bool OpenBenchFolder(benchmark::State& state, const char* tag) {
    if (!std::filesystem::exists(BENCH_PACK)) {
        state.SkipWithError("build/velmora.pack is missing (run scripts/build)");
        return false;
    }
    static const std::filesystem::path dir = [tag] {
        std::string pattern = std::string("/tmp/velmora-bench-") + tag + "-XXXXXX";
        return std::filesystem::path(mkdtemp(pattern.data()) ? pattern : "/tmp");
    }();
    engine::Log::SetEcho(false);
    engine::PrefStore::Instance().Open(dir);
    engine::DataFolder::SetRoot(dir);
    if (engine::Resources::PackFile() != BENCH_PACK) engine::Resources::SetPackFile(BENCH_PACK);
    return true;
}
