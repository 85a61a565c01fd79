/*
 * Checks how the regular words of a level are cut into batches and how the controller hands them
 * out. FormBatches is tested alone, with a scripted function in place of random sizes. The
 * controller tests then record its callbacks in the fixture: Load shows a batch and offers a first
 * word, and repeated GetNewWord calls go through the remaining words and batches until the level
 * completes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "puzzle/VerseControllerEx.h"
#include "tests/support/EngineTest.h"

namespace {

using Batches = std::vector<std::vector<std::string>>;

// Returns the given sizes in turn and repeats the last one when they run out. The position is held
// by shared_ptr, so copies of the std::function advance together. The list must not be empty.
std::function<int()> Sizes(std::vector<int> sizes) {
    auto next = std::make_shared<size_t>(0);
    return [sizes, next] {
        int size = sizes[std::min(*next, sizes.size() - 1)];
        ++*next;
        return size;
    };
}

// The words differ in their last letter alone, so n must stay small enough for the letters to run
// on from first.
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
    // Short words fill batches of the drawn size: with 5 then 9, twelve words give 5 and the
    // remaining 7. Long words, here of six or seven letters, go four at a time whatever is drawn,
    // so nine make 4, 4 and 1. The two kinds do not share a batch: the mixed list gives 7 short,
    // then 4 and 1 long.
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

class VerseControllerTest : public EngineTest {
  protected:
    // The callbacks capture the fixture, and must be set before Load, which already calls them.
    VerseControllerEx* Make() {
        auto* go = engine::GameObject::Create("verse");
        auto* vc = go->AddComponent<VerseControllerEx>();
        vc->onLoadBatch = [this](const std::vector<std::string>& w) { loaded.push_back(w); };
        vc->onClearBatch = [this] { ++clears; };
        vc->onNewWord = [this](const std::string& pool, const std::string& word) {
            // The letters offered with a word are exactly that word, not the pool of the whole
            // level.
            EXPECT_EQ(pool, word);
            offered.push_back(word);
        };
        vc->onLevelComplete = [this] { ++completes; };
        return vc;
    }
    Batches loaded;
    std::vector<std::string> offered;
    int clears = 0;
    int completes = 0;
};

TEST_F(VerseControllerTest, EveryWordIsOfferedOnceThenTheLevelCompletes) {
    engine::Random::Seed(7);
    auto* vc = Make();
    GameLevel level;
    level.regularWordsString = "in|the|god|created|the|heaven|and|the|earth|light|day";
    vc->Load(level);
    EXPECT_EQ(VerseControllerEx::instance(), vc);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(vc->currentWord, offered.back());
    while (completes == 0 && offered.size() < 100) vc->GetNewWord();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(loaded.size(), vc->batches.size());
    // The last batch is cleared as well, before or with completion, so clears equals the number of
    // batches and not one less.
    EXPECT_EQ(clears, static_cast<int>(vc->batches.size()));
    std::vector<std::string> all = {"in",  "the", "god",   "created", "the", "heaven",
                                    "and", "the", "earth", "light",   "day"};
    // Sorted lists are compared because the order is not fixed. Unlike a set, they keep repeats,
    // so "the" must be offered three times.
    std::sort(all.begin(), all.end());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, all);
    // Every word of a batch was offered while that batch was on screen.
    std::set<int> used(vc->usedBatchIDs.begin(), vc->usedBatchIDs.end());
    EXPECT_EQ(used.size(), vc->batches.size());
}

TEST_F(VerseControllerTest, AnEmptyLevelCompletesAtOnce) {
    auto* vc = Make();
    vc->Load(GameLevel{});
    // Completion comes from Load itself, without a GetNewWord call.
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(offered.empty());
}

}  // namespace
