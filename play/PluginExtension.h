#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// List helpers of the play screen. Shuffle is a Fisher-Yates pass from the end of the list; with
// a seed it always gives the same order for the same list (the wheel's stored order of a level),
// without one it draws from the engine's shared generator, so a seeded run repeats.
class PluginExtension {
  public:
    // Shuffles list in place: while m > 1, draw k in [0, m), decrease m, swap entries k and m.
    template <typename T>
    static void Shuffle(std::vector<T>& list, std::optional<uint64_t> seed = std::nullopt) {
        if (seed) {
            std::mt19937_64 gen(*seed);
            ShuffleWith(list, [&gen](int m) {
                return static_cast<int>(engine::Random::Below(gen, static_cast<uint64_t>(m)));
            });
        } else {
            ShuffleWith(list, [](int m) { return engine::Random::Range(0, m); });
        }
    }

  private:
    template <typename T, typename Draw>
    static void ShuffleWith(std::vector<T>& list, Draw draw) {
        int m = static_cast<int>(list.size());
        while (m > 1) {
            int k = draw(m);
            --m;
            std::swap(list[k], list[m]);
        }
    }
};
