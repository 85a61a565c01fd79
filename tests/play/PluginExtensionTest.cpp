/*
 * Checks the shuffle both ways: with a seed it must repeat the same permutation for sizes 0 to 7,
 * and without one it must reach every order of three elements within 200 draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "play/PluginExtension.h"

namespace {

std::vector<int> Iota(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(PluginExtension, SeededShuffleRepeatsAndIsAPermutation) {
    for (int n = 0; n <= 7; ++n) {
        auto a = Iota(n), b = Iota(n);
        PluginExtension::Shuffle(a, 15);
        PluginExtension::Shuffle(b, 15);
        EXPECT_EQ(a, b) << n;
        std::sort(a.begin(), a.end());
        EXPECT_EQ(a, Iota(n)) << n;
    }
}

TEST(PluginExtension, UnseededShuffleReachesEveryOrderOfThree) {
    engine::Random::Seed(20261223);  // the shared generator, seeded so a run repeats
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        auto v = Iota(3);
        PluginExtension::Shuffle(v);
        if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
    }
    // Three distinct values have 3 x 2 x 1 = 6 orders, and seen holds no duplicates.
    EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
