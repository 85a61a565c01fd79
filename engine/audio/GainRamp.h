#pragma once

#include <cstdint>

namespace engine {

// The level of one playing voice, moved sample by sample: a change of volume, a fade in or a
// fade out is a straight line from the level reached to the new one over a number of samples,
// so no change is ever a step the ear hears as a click. The mixer applies it on the audio
// thread and the offline renderer in the same way, so a rendered file holds what is played.
class GainRamp {
  public:
    // A ramp standing at a level.
    explicit GainRamp(float level = 1) : level_(level), target_(level) {}

    // Moves to a level over so many samples (0 or less: at once).
    void MoveTo(float target, int samples);
    // The level now.
    float level() const { return static_cast<float>(level_); }
    // The level the ramp moves to.
    float target() const { return static_cast<float>(target_); }
    // True while the level is still moving.
    bool moving() const { return left_ > 0; }

    // Scales 16-bit mono samples in place, advancing the ramp one step a sample.
    void Apply(int16_t* samples, int count);
    // Scales one sample and advances the ramp by one step.
    int16_t Next(int16_t sample);

  private:
    double level_;
    double target_;
    double step_ = 0;
    int left_ = 0;
};

}  // namespace engine
