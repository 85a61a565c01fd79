/*
 * Steps a voice's level along a straight line: MoveTo sets the slope and the sample count, and
 * Next spends one step a sample.
 */
#include "engine/audio/GainRamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GainRamp::MoveTo(float target, int samples) {
    target_ = std::clamp(static_cast<double>(target), 0.0, 1.0);
    if (samples <= 0) {
        level_ = target_;
        left_ = 0;
        step_ = 0;
        return;
    }
    left_ = samples;
    step_ = (target_ - level_) / samples;
}

int16_t GainRamp::Next(int16_t sample) {
    if (left_ > 0) {
        // The last step takes the target itself, so rounding errors from repeated adding do not
        // remain. From 0 to 1 over 4 samples gives 0.25, 0.5, 0.75, 1.
        level_ = --left_ == 0 ? target_ : level_ + step_;
    }
    return static_cast<int16_t>(std::lround(sample * level_));
}

void GainRamp::Apply(int16_t* samples, int count) {
    if (left_ == 0 && level_ == 1.0) return;
    for (int i = 0; i < count; ++i) samples[i] = Next(samples[i]);
}

}  // namespace engine
