#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono 16-bit samples at a sample rate, with a name that logs and tests
// use. The samples are kept in the form the mixer plays (signed 16-bit, one channel), so a
// device opened at the clip's rate plays them as they are, without a copy or a conversion.
// Clips are made by code (the game synthesises its own); no sound files are shipped.
class AudioClip {
  public:
    // An empty clip.
    AudioClip() = default;
    // A clip of samples from -1 to 1 at a rate (rounded to 16 bits; beyond full scale clamps).
    AudioClip(std::string name, const std::vector<float>& samples, int sampleRate = 44100);
    // A clip of 16-bit samples at a rate.
    AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate)
        : name_(std::move(name)), pcm_(std::move(pcm)), sampleRate_(sampleRate) {}

    // The clip's name.
    const std::string& name() const { return name_; }
    // The 16-bit samples.
    const std::vector<int16_t>& pcm() const { return pcm_; }
    // Samples per second.
    int sampleRate() const { return sampleRate_; }
    // Length in seconds.
    float length() const {
        return sampleRate_ > 0 ? static_cast<float>(pcm_.size()) / sampleRate_ : 0.0f;
    }
    // True when the clip holds no sample.
    bool empty() const { return pcm_.empty(); }

    // A sample from -1 to 1 as the clip stores it.
    static int16_t ToPcm(float sample);

  private:
    std::string name_;
    std::vector<int16_t> pcm_;
    int sampleRate_ = 44100;
};

}  // namespace engine
