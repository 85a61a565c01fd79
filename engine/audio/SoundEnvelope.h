#pragma once

namespace engine {

// Loudness over a synthesised sound's length: rise, fall to the sustain level, hold, fade out
// (times in seconds, levels 0..1).
struct SoundEnvelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

}  // namespace engine
