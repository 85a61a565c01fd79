#pragma once

#include <filesystem>
#include <string>

// Writes the data folder a player leaves after months of play: every level of the pack done in
// the three random modes except the last verse of the last book, the classic mode unlocked up to
// that verse, a wheel order stored for every level, and the counters set to match. Tests and
// benchmarks measure the late game on it; a maintainer can play it with --data-dir.
class FullSave {
  public:
    // What was written.
    struct Report {
        bool ok = false;
        // Why it failed, when it did.
        std::string error;
        int32_t levels = 0;
        int32_t verses = 0;
    };

    // Writes into the folder (created when missing) from the pack in use. The folder must hold
    // no preference store and no progress file: a player's save is never overwritten.
    static Report Write(const std::filesystem::path& folder);
};
