#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared random generator of the game. Every random choice of game code draws from here,
// so a test or the command line can seed it and get the same run again. The generator
// (mt19937_64) is the same on every standard library, but the standard distributions are not,
// so the mapping from its numbers to a range is our own (Below, Unit): one seed draws the same
// numbers natively and in the browser.
class Random {
  public:
    // Seeds the shared generator.
    static void Seed(uint64_t seed);
    // An integer from min (included) to max (excluded); min when max <= min.
    static int Range(int min, int max);
    // A float from min (included) to max (excluded).
    static float Range(float min, float max);
    // A float from 0 to 1.
    static float Value();
    // The underlying engine, for shuffles and own generators seeded alike.
    static std::mt19937_64& Generator();

    // A number from 0 (included) to bound (excluded) drawn without bias from the generator;
    // 0 when bound is 0.
    static uint64_t Below(std::mt19937_64& generator, uint64_t bound);
    // A float from 0 (included) to 1 (excluded) from one draw of the generator.
    static float Unit(std::mt19937_64& generator);
};

}  // namespace engine
