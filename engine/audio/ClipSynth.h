#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundEnvelope.h"

namespace engine {

// Makes clips in code: tones of a waveform with an attack-decay-sustain-release envelope,
// pitch sweeps, noise, and clips joined one after another or mixed together.
class ClipSynth {
  public:
    // The shape of a tone's wave.
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    // Samples per second of the clips made here.
    static constexpr int RATE = 44100;

    // A tone of a frequency (Hz) for a length in seconds at a peak volume (0..1).
    static std::shared_ptr<AudioClip> Tone(const std::string& name, float frequency, float seconds,
                                           float volume = 0.5f, Wave wave = Wave::Sine,
                                           SoundEnvelope env = {});
    // A tone whose pitch glides from one frequency to another.
    static std::shared_ptr<AudioClip> Sweep(const std::string& name, float from, float to,
                                            float seconds, float volume = 0.5f,
                                            Wave wave = Wave::Sine, SoundEnvelope env = {});
    // Silence of a length.
    static std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds);
    // Clips played one after another.
    static std::shared_ptr<AudioClip> Join(const std::string& name,
                                           const std::vector<std::shared_ptr<AudioClip>>& parts);
    // Clips played together (the sum, kept within -1..1).
    static std::shared_ptr<AudioClip> Mix(const std::string& name,
                                          const std::vector<std::shared_ptr<AudioClip>>& parts);
    // The envelope's gain at time t of a sound lasting `seconds`.
    static float Gain(const SoundEnvelope& env, float t, float seconds);
};

}  // namespace engine
