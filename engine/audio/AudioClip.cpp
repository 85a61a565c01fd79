/*
 * Builds a clip's stored samples by passing each float through ToPcm.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate) {
    pcm_.reserve(samples.size());
    for (float s : samples) pcm_.push_back(ToPcm(s));
}

int16_t AudioClip::ToPcm(float sample) {
    // NaN would pass through clamp and has no defined rounding, so non-finite input becomes
    // silence.
    if (!std::isfinite(sample)) return 0;
    // For example, 0.5 gives 16384 and -1 gives -32767.
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
