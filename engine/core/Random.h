#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared random generator of the game. Every random choice of game code draws from here,
// so a test or the command line can seed it and get the same run again.
class Random {
  public:
    // Seeds the shared generator.
    static void Seed(uint64_t seed);
    // An integer from min (included) to max (excluded); min when max <= min.
    static int Range(int min, int max);
    // A float from min to max (both included).
    static float Range(float min, float max);
    // A float from 0 to 1.
    static float Value();
    // The underlying engine, for standard distributions and shuffles.
    static std::mt19937_64& Generator();
};

}  // namespace engine
