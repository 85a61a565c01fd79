/*
 * Checks how FormBatches splits a level's words into batches and orders the rows inside one. The
 * batch size is drawn from a function passed in, so the tests hand it a fixed list of sizes and
 * can expect exact results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "puzzle/VerseControllerEx.h"

namespace {

using Batches = std::vector<std::vector<std::string>>;

// Returns the given sizes in turn and then repeats the last, so the list must not be empty. The
// position is shared, so copies of the function continue one sequence.
std::function<int()> Sizes(std::vector<int> sizes) {
    auto next = std::make_shared<size_t>(0);
    return [sizes, next] {
        int size = sizes[std::min(*next, sizes.size() - 1)];
        ++*next;
        return size;
    };
}

std::vector<std::string> Words(int n, int length, char first = 'a') {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(std::string(length - 1, 'x') + char(first + i));
    return out;
}

std::vector<size_t> SizesOf(const Batches& b) {
    std::vector<size_t> out;
    for (auto& x : b) out.push_back(x.size());
    return out;
}

struct BatchCase {
    const char* name;
    std::vector<std::string> words;
    std::vector<int> drawn;
    std::vector<size_t> expected;
};

TEST(VerseBatching, BatchSizesFollowTheRules) {
    std::vector<std::string> mixed = Words(7, 3);
    for (auto& w : Words(5, 6)) mixed.push_back(w);
    // A drawn size is an upper limit: 7 then 9 over twelve words gives 7 and the 5 left. Long
    // words go at most four to a batch whatever is drawn, and never fill up a short batch: with 9
    // drawn, seven short words still stand alone.
    const std::vector<BatchCase> cases = {
        {"three short words", Words(3, 3), {5}, {3}},
        {"twelve short, first size 7", Words(12, 4), {7, 9}, {7, 5}},
        {"twelve short, sizes 5 then 9", Words(12, 4), {5, 9}, {5, 7}},
        {"twelve short, sizes 5 then 5", Words(12, 4), {5, 5, 5}, {5, 5, 2}},
        {"nine long words", Words(9, 7), {5}, {4, 4, 1}},
        {"short batches before long", mixed, {9}, {7, 4, 1}},
        {"no words", {}, {5}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizesOf(VerseControllerEx::FormBatches(c.words, Sizes(c.drawn))), c.expected)
            << c.name;
    }
}

TEST(VerseBatching, RowsRunShortestFirstThenAlphabetically) {
    Batches b = VerseControllerEx::FormBatches({"the", "god", "in", "and", "is"}, Sizes({9}));
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], (std::vector<std::string>{"in", "is", "and", "god", "the"}));
    b = VerseControllerEx::FormBatches({"heaven", "created", "earths"}, Sizes({9}));
    EXPECT_EQ(b[0], (std::vector<std::string>{"earths", "heaven", "created"}));
}

}  // namespace
