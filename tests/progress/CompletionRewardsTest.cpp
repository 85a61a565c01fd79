// Coins for finished chapters, books and the Bible: once per unit and mode.
#include <gtest/gtest.h>

#include "progress/CompletionRewards.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using CompletionRewardsTest = PrefsFixture;

// The cases sit on both sides of each step: up to 4 chapters pay 20, 5 to 19 pay 40, 20 to 49 pay
// 60, and 50 or more pay 100.
TEST(CompletionRewardsTable, ABookPaysByItsChapters) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 20},  {4, 20},  {5, 40},   {19, 40},
                                                 {20, 60}, {49, 60}, {50, 100}, {150, 100}};
    for (const auto& [chapters, coins] : cases) {
        EXPECT_EQ(CompletionRewards::BookAmount(chapters), coins) << chapters;
    }
}

// A claim returns the coins it pays and records the unit as paid, so the order of calls matters:
// the same claim made again returns 0.
TEST_F(CompletionRewardsTest, EachUnitPaysOncePerMode) {
    EXPECT_EQ(CompletionRewards::ClaimChapter(ModeType::CLASSIC, 1, 2), CompletionRewards::CHAPTER);
    EXPECT_EQ(CompletionRewards::ClaimChapter(ModeType::CLASSIC, 1, 2), 0);
    EXPECT_TRUE(CompletionRewards::ChapterPaid(ModeType::CLASSIC, 1, 2));
    // Another chapter, another book, another mode: each pays.
    EXPECT_EQ(CompletionRewards::ClaimChapter(ModeType::CLASSIC, 1, 12), 5);
    // Book 11 chapter 2 and the claim above, book 1 chapter 12, have the same digits in a row;
    // both must pay, so the stored records must keep book and chapter apart.
    EXPECT_EQ(CompletionRewards::ClaimChapter(ModeType::CLASSIC, 11, 2), 5);
    EXPECT_EQ(CompletionRewards::ClaimChapter(ModeType::CHAPTER, 1, 2), 5);
    // Chapter 1:2 is paid in two other modes by now, and neither marks it here.
    EXPECT_FALSE(CompletionRewards::ChapterPaid(ModeType::BOOK, 1, 2));

    EXPECT_EQ(CompletionRewards::ClaimBook(ModeType::CLASSIC, 1, 50), 100);
    EXPECT_EQ(CompletionRewards::ClaimBook(ModeType::CLASSIC, 1, 50), 0);
    EXPECT_EQ(CompletionRewards::ClaimBook(ModeType::BOOK, 1, 50), 100);
    EXPECT_TRUE(CompletionRewards::BookPaid(ModeType::CLASSIC, 1));
    EXPECT_FALSE(CompletionRewards::BookPaid(ModeType::CLASSIC, 2));

    // The Bible has no unit number, so the mode alone tells its claims apart.
    EXPECT_EQ(CompletionRewards::ClaimBible(ModeType::BIBLE), CompletionRewards::BIBLE);
    EXPECT_EQ(CompletionRewards::ClaimBible(ModeType::BIBLE), 0);
    EXPECT_FALSE(CompletionRewards::BiblePaid(ModeType::CLASSIC));
}

}  // namespace
