#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(std::random_device{}());
    return gen;
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}

namespace {

// The 128-bit product of two 64-bit numbers as its high and low halves, from 32-bit pieces, so
// every compiler and target computes it alike.
void Multiply(uint64_t a, uint64_t b, uint64_t& high, uint64_t& low) {
    const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
    const uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
    const uint64_t ll = aLow * bLow;
    const uint64_t lh = aLow * bHigh;
    const uint64_t hl = aHigh * bLow;
    const uint64_t hh = aHigh * bHigh;
    const uint64_t middle = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    low = (middle << 32) | (ll & 0xffffffffu);
    high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

}  // namespace

// Lemire's nearly divisionless method (the one GCC's library uses for this generator, so the
// native draws of earlier seeds stay what they were).
uint64_t Random::Below(std::mt19937_64& generator, uint64_t bound) {
    if (bound == 0) return 0;
    uint64_t high = 0, low = 0;
    Multiply(generator(), bound, high, low);
    if (low < bound) {
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) Multiply(generator(), bound, high, low);
    }
    return high;
}

// A number in [0, 1) as GCC's library makes it from one 64-bit draw.
float Random::Unit(std::mt19937_64& generator) {
    const float value = static_cast<float>(generator()) / 18446744073709551616.0f;
    return value < 1.0f ? value : 0x1.fffffep-1f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) +
                            static_cast<int64_t>(Below(Generator(), span)));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return Unit(Generator()) * (max - min) + min;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
