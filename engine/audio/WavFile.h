#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Mono 16-bit PCM WAV files: the sound renderer writes what the mixer plays into them, and
// tests and tools read them back.
class WavFile {
  public:
    // What a file holds.
    struct Contents {
        int sampleRate = 0;
        std::vector<int16_t> samples;
    };

    // Writes samples at a rate (to a temporary file renamed over the target); false when the
    // file cannot be written.
    static bool Write(const std::filesystem::path& path, const std::vector<int16_t>& samples,
                      int sampleRate);
    // Reads a mono 16-bit PCM file; nothing when it is not one or cannot be read.
    static std::optional<Contents> Read(const std::filesystem::path& path);
};

}  // namespace engine
