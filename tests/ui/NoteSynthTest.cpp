#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/NoteSynth.h"

namespace {

// The strength of one frequency in a buffer (Goertzel), as an amplitude.
double Strength(const std::vector<float>& s, double freq, int rate) {
    const double w = 2 * std::numbers::pi * freq / rate;
    double a = 0, b = 0;
    for (float x : s) {
        const double next = x + 2 * std::cos(w) * a - b;
        b = a;
        a = next;
    }
    const double power = a * a + b * b - 2 * std::cos(w) * a * b;
    return 2 * std::sqrt(std::max(0.0, power)) / static_cast<double>(s.size());
}

}  // namespace

// A bell's partials that would lie above half the rate are left out instead of folding back as
// false lower tones; those below it are all there.
TEST(NoteSynthTest, ABellsPartialsAboveHalfTheRateAreLeftOut) {
    const int rate = 8000;
    const float midi = 60;  // 262 Hz: its partials (723 Hz, 1413 Hz) all lie below 4000 Hz
    const double f = NoteSynth::Frequency(midi);
    NoteSynth low(1.0f, rate);
    low.Add({0, 1.0f, midi, 0.5f, NoteSynth::Wave::Bell, 0.01f, 0.01f, 0});
    std::vector<float> s = low.Finish(0.5f);
    EXPECT_GT(Strength(s, f, rate), 0.1);
    EXPECT_GT(Strength(s, f * 2.76, rate), 0.02);
    EXPECT_GT(Strength(s, f * 5.4, rate), 0.01);

    const float high = 84;  // 1047 Hz: the 5.4x partial (5652 Hz) is above 4000 Hz
    const double g = NoteSynth::Frequency(high);
    NoteSynth bell(1.0f, rate);
    bell.Add({0, 1.0f, high, 0.5f, NoteSynth::Wave::Bell, 0.01f, 0.01f, 0});
    std::vector<float> t = bell.Finish(0.5f);
    EXPECT_GT(Strength(t, g * 2.76, rate), 0.02);
    EXPECT_LT(Strength(t, rate - g * 5.4, rate), 0.001) << "no tone folded back below half the rate";
}
