// The shared random generator: its draws for a seed are fixed numbers, the same with every
// standard library (the values below come from the generator's published definition and our
// mapping, worked out apart from this code), and a range draw is unbiased.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace {

using engine::Random;

TEST(RandomTest, ASeedDrawsTheSameNumbersOnEveryStandardLibrary) {
    std::mt19937_64 generator(20240101);
    const std::array<uint64_t, 8> bounds = {2, 3, 7, 10, 31102, 1000, 66, (1ull << 63) + 5};
    const std::array<uint64_t, 8> expected = {0, 2, 3, 6, 25884, 753, 38, 6071733472975531737ull};
    for (size_t i = 0; i < bounds.size(); ++i) {
        EXPECT_EQ(Random::Below(generator, bounds[i]), expected[i]) << bounds[i];
    }
    std::mt19937_64 units(7);
    EXPECT_FLOAT_EQ(Random::Unit(units), 0.754385293f);
    EXPECT_FLOAT_EQ(Random::Unit(units), 0.949301183f);
    EXPECT_FLOAT_EQ(Random::Unit(units), 0.117414281f);

    // The shared generator maps the same way.
    Random::Seed(20240101);
    EXPECT_EQ(Random::Range(0, 2), 0);
    EXPECT_EQ(Random::Range(10, 13), 12);
    EXPECT_EQ(Random::Range(-7, 0), -4);
#if defined(__GLIBCXX__)
    // GCC's own distribution draws alike (the native draws of earlier seeds are kept).
    std::mt19937_64 ours(99), theirs(99);
    for (int bound : {1, 2, 5, 66, 1189, 31102}) {
        EXPECT_EQ(static_cast<int>(Random::Below(ours, static_cast<uint64_t>(bound))),
                  std::uniform_int_distribution<int>(0, bound - 1)(theirs));
    }
    std::mt19937_64 unitOurs(5), unitTheirs(5);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(Random::Unit(unitOurs), std::uniform_real_distribution<float>(0, 1)(unitTheirs));
    }
#endif
    Random::Seed(20240101);
    const int first = Random::Range(0, 100);
    Random::Seed(20240101);
    EXPECT_EQ(Random::Range(0, 100), first);
}

TEST(RandomTest, RangesStayInsideAndAreEvenlyDrawn) {
    Random::Seed(3);
    std::array<int, 6> seen{};
    for (int i = 0; i < 60000; ++i) {
        const int n = Random::Range(-2, 4);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 4);
        ++seen[static_cast<size_t>(n + 2)];
    }
    for (int count : seen) EXPECT_NEAR(count, 10000, 500);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LT(f, 2.5f);
    }
    std::mt19937_64 generator(1);
    EXPECT_EQ(Random::Below(generator, 0), 0u);
    EXPECT_EQ(Random::Below(generator, 1), 0u);
}

}  // namespace
