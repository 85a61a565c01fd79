#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono samples from -1 to 1 at a sample rate, with a name that logs
// and tests use. Clips are made by code (the game synthesises its own); no sound files are shipped.
class AudioClip {
  public:
    // An empty clip.
    AudioClip() = default;
    // A clip of samples at a rate.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = 44100)
        : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

    // The clip's name.
    const std::string& name() const { return name_; }
    // The samples.
    const std::vector<float>& samples() const { return samples_; }
    // Samples per second.
    int sampleRate() const { return sampleRate_; }
    // Length in seconds.
    float length() const {
        return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / sampleRate_ : 0.0f;
    }
    // True when the clip holds no sample.
    bool empty() const { return samples_.empty(); }

  private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_ = 44100;
};

}  // namespace engine
