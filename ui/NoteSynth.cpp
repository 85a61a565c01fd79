/*
 * Mixes notes and noise ticks by addition into one float buffer whose length the constructor
 * fixes. Add builds a voice from sine partials, plus a computed triangle where asked, and shapes
 * it sample by sample with an envelope; AddNoiseTick does the same with filtered noise. Sums may
 * pass 1 while mixing, since Finish scales the whole buffer at the end. Finish also moves the
 * buffer out, so it has to come last: an Add after it finds nothing to write to.
 */
#include "ui/NoteSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

NoteSynth::NoteSynth(float seconds, int sampleRate)
    : buf_(Samples(seconds, sampleRate), 0.0f), rate_(sampleRate) {}

// A negative length gives 0 samples, and notes and ticks added to such a buffer leave no trace.
size_t NoteSynth::Samples(float seconds, int sampleRate) {
    return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(sampleRate));
}

float NoteSynth::Frequency(float midi) {
    // Twelve notes double the frequency, counted from 440 Hz at note 69: note 60 gives 440 *
    // 2^(-0.75), about 261.6 Hz.
    return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
}

namespace {

// Sine partials advanced by rotating phasors: a few multiplications a sample instead of a sine.
struct Partials {
    int count = 0;
    double c[3] = {1, 1, 1}, s[3] = {0, 0, 0};    // cos and sin of the current phases
    double dc[3] = {1, 1, 1}, ds[3] = {0, 0, 0};  // cos and sin of the steps
    float weight[3] = {0, 0, 0};
    void Add(double freq, int rate, float w) {
        // A partial at or above half the rate would fold back as a false, lower tone.
        if (freq >= 0.45 * rate) return;
        double step = 2 * std::numbers::pi * freq / rate;
        dc[count] = std::cos(step);
        ds[count] = std::sin(step);
        weight[count] = w;
        ++count;
    }
    float Next() {
        float out = 0;
        for (int k = 0; k < count; ++k) {
            out += static_cast<float>(s[k]) * weight[k];
            // The new cosine waits in nc because the sine's line still needs the old one.
            double nc = c[k] * dc[k] - s[k] * ds[k];
            s[k] = s[k] * dc[k] + c[k] * ds[k];
            c[k] = nc;
        }
        return out;
    }
};

}  // namespace

void NoteSynth::Add(const Note& note, bool wrap) {
    if (buf_.empty()) return;
    const double freq = Frequency(note.midi);
    const auto total = static_cast<int64_t>(buf_.size());
    const auto first = static_cast<int64_t>(note.start * rate_);
    const auto held = static_cast<int64_t>(note.length * rate_);
    const auto rel = static_cast<int64_t>(std::max(0.001f, note.release) * rate_);
    const auto att = std::max<int64_t>(1, static_cast<int64_t>(note.attack * rate_));
    // The level falls by one factor per sample, so after t seconds it is exp(-decay * t): with
    // decay 4, about 0.018 after one second.
    const double decayPerSample = note.decay > 0 ? std::exp(-note.decay / rate_) : 1.0;
    Partials partials;
    const bool triangle = note.wave == Wave::Triangle;
    switch (note.wave) {
        case Wave::Sine:
            partials.Add(freq, rate_, 1.0f);
            break;
        case Wave::Triangle:
            // A triangle softened with a little sine, gentler on the ear than a bare one.
            partials.Add(freq, rate_, 0.3f);
            break;
        case Wave::Bell:
            // Inharmonic partials of a small bell; the upper ones are quiet.
            partials.Add(freq, rate_, 0.7f);
            partials.Add(freq * 2.76, rate_, 0.2f);
            partials.Add(freq * 5.4, rate_, 0.1f);
            break;
    }
    const double phaseStep = freq / rate_;
    double phase = 0;
    double level = 1.0;
    float releaseFrom = 0;
    int64_t at = first;
    float* out = buf_.data();
    for (int64_t i = 0; i < held + rel; ++i, ++at) {
        if (at >= total) {
            if (!wrap) break;
            at -= total;
        }
        float env;
        if (i < held) {
            env = static_cast<float>(level) * (i < att ? static_cast<float>(i) / att : 1.0f);
            level *= decayPerSample;
            // The release starts from the level reached here, so a note let go in mid-attack or
            // after a decay fades on without a step.
            releaseFrom = env;
            if (level < 1e-4) break;  // decayed to nothing
        } else {
            float r = static_cast<float>(i - held) / rel;
            env = releaseFrom * (1 - r) * (1 - r);
        }
        float v = partials.Next();
        if (triangle) {
            double f = phase - std::floor(phase);
            // The triangle rises from -1 at f = 0 to 1 at f = 0.5 and falls back, weighted 0.7
            // beside the sine's 0.3.
            v += static_cast<float>(0.7 * (f < 0.5 ? 4 * f - 1 : 3 - 4 * f));
            phase += phaseStep;
        }
        // A note starting before the buffer passes its early samples unheard while its phase and
        // envelope move on.
        if (at >= 0) out[at] += note.gain * env * v;
    }
}

void NoteSynth::AddNoiseTick(float start, float length, float gain) {
    // The fixed seed makes the noise repeat exactly from one call to the next.
    uint32_t state = 0x9e3779b9u;
    const auto first = static_cast<int64_t>(start * rate_);
    const auto n = static_cast<int64_t>(length * rate_);
    float low = 0;
    for (int64_t i = 0; i < n; ++i) {
        int64_t at = first + i;
        if (at < 0 || static_cast<size_t>(at) >= buf_.size()) continue;
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits of the state, scaled to the range from -1 up to just below 1.
        float white = static_cast<float>(state >> 8) / static_cast<float>(1 << 24) * 2 - 1;
        low += 0.25f * (white - low);  // a one-pole low-pass takes the hiss off
        float env = std::exp(-6.0f * static_cast<float>(i) / std::max<int64_t>(1, n));
        buf_[static_cast<size_t>(at)] += gain * env * low;
    }
}

std::vector<float> NoteSynth::Finish(float peak) {
    float loudest = 0;
    for (float s : buf_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to divide by and is returned as it is.
    if (loudest > 0) {
        float k = peak / loudest;
        for (float& s : buf_) s *= k;
    }
    return std::move(buf_);
}
