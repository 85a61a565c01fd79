/*
 * Computes clips sample by sample. Tone and Sweep share Synth, which multiplies a waveform by the
 * volume and by the envelope value from Gain, while Silence, Join and Mix work on sample buffers
 * directly. Results are labelled with RATE, and Join and Mix copy samples without resampling, so
 * their parts need to be at that rate already to keep their pitch and length.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float TWO_PI = 6.28318530717959f;

float Sample(ClipSynth::Wave wave, float phase, uint32_t& noise) {
    // Keeps the position within one cycle, from 0 up to 1: 2.25 becomes 0.25, and -0.25 becomes
    // 0.75.
    float p = phase - std::floor(phase);
    switch (wave) {
        case ClipSynth::Wave::Sine:
            return std::sin(TWO_PI * p);
        case ClipSynth::Wave::Triangle:
            // Falls from 1 at p = 0 to -1 at 0.5 and climbs back, so this wave starts at its peak.
            return 4 * std::fabs(p - 0.5f) - 1;
        case ClipSynth::Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case ClipSynth::Wave::Saw:
            return 2 * p - 1;
        case ClipSynth::Wave::Noise:
            noise = noise * 1664525u + 1013904223u;  // fixed sequence: clips are repeatable
            // The top 24 bits divided by 2^23 run from 0 to just under 2, so the result lies from
            // -1 to just under 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0;
}

std::shared_ptr<AudioClip> Synth(const std::string& name, float from, float to, float seconds,
                                 float volume, ClipSynth::Wave wave, SoundEnvelope env) {
    seconds = std::max(0.0f, seconds);
    size_t n = static_cast<size_t>(seconds * ClipSynth::RATE);
    std::vector<float> s(n);
    double phase = 0;
    uint32_t noise = 22222u;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / ClipSynth::RATE;
        float f = from + (to - from) * (seconds > 0 ? t / seconds : 0);
        // The phase is summed step by step, in double to limit rounding drift, so a sweep's pitch
        // at each moment is f. Multiplying f by t instead would make the glide run past its target
        // frequency. At 441 Hz each sample adds 0.01 of a cycle.
        phase += f / ClipSynth::RATE;
        s[i] = volume * ClipSynth::Gain(env, t, seconds) *
               Sample(wave, static_cast<float>(phase), noise);
    }
    return std::make_shared<AudioClip>(name, std::move(s), ClipSynth::RATE);
}
}  // namespace

// With attack 0.1, decay 0.1 and sustain 0.5, the gain at t = 0.15 is 1 - 0.5 * 0.05 / 0.1 = 0.75.
float ClipSynth::Gain(const SoundEnvelope& env, float t, float seconds) {
    if (t < 0 || t > seconds) return 0;
    float g;
    if (env.attack > 0 && t < env.attack) {
        g = t / env.attack;
    } else if (env.decay > 0 && t < env.attack + env.decay) {
        g = 1 - (1 - env.sustain) * (t - env.attack) / env.decay;
    } else {
        g = env.sustain;
    }
    float untilEnd = seconds - t;
    // The release scales whatever stage is running, so a sound too short to reach its sustain
    // still fades to 0 at its end.
    if (env.release > 0 && untilEnd < env.release) g *= untilEnd / env.release;
    return std::clamp(g, 0.0f, 1.0f);
}

std::shared_ptr<AudioClip> ClipSynth::Tone(const std::string& name, float frequency, float seconds,
                                           float volume, Wave wave, SoundEnvelope env) {
    return Synth(name, frequency, frequency, seconds, volume, wave, env);
}

std::shared_ptr<AudioClip> ClipSynth::Sweep(const std::string& name, float from, float to,
                                            float seconds, float volume, Wave wave,
                                            SoundEnvelope env) {
    return Synth(name, from, to, seconds, volume, wave, env);
}

std::shared_ptr<AudioClip> ClipSynth::Silence(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(
        name, std::vector<float>(static_cast<size_t>(std::max(0.0f, seconds) * RATE)), RATE);
}

std::shared_ptr<AudioClip> ClipSynth::Join(const std::string& name,
                                           const std::vector<std::shared_ptr<AudioClip>>& parts) {
    std::vector<float> s;
    for (auto& p : parts) {
        // Null parts are skipped; with no usable part the clip is empty.
        if (p) s.insert(s.end(), p->samples().begin(), p->samples().end());
    }
    return std::make_shared<AudioClip>(name, std::move(s), RATE);
}

std::shared_ptr<AudioClip> ClipSynth::Mix(const std::string& name,
                                          const std::vector<std::shared_ptr<AudioClip>>& parts) {
    // The longest part sets the length; shorter ones add nothing past their end.
    size_t n = 0;
    for (auto& p : parts) {
        if (p) n = std::max(n, p->samples().size());
    }
    std::vector<float> s(n);
    for (auto& p : parts) {
        if (!p) continue;
        for (size_t i = 0; i < p->samples().size(); ++i) s[i] += p->samples()[i];
    }
    // Clamping waits until all parts are summed: 0.8 + 0.7 - 0.6 gives 0.9, where clamping after
    // each part would give 0.4.
    for (float& v : s) v = std::clamp(v, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(name, std::move(s), RATE);
}

}  // namespace engine
