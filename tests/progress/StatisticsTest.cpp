// The counters of the statistics screen and the run of consecutive days.
#include <gtest/gtest.h>

#include <climits>

#include "progress/ActionTime.h"
#include "progress/Prefs.h"
#include "progress/Statistics.h"
#include "tests/progress/PrefsFixture.h"

namespace {

double now = 0;
double Clock() {
    return now;
}

using StatisticsTest = PrefsFixture;
using Days = Statistics::Days;

// Plays on each day in turn from a fresh record and returns the counters after each.
std::vector<Days> PlayOn(const std::vector<int32_t>& days) {
    std::vector<Days> out;
    Days d;
    for (int32_t day : days) out.push_back(d = Statistics::Next(d, day));
    return out;
}

TEST(StatisticsDays, ARunAcrossAMonthWithGaps) {
    // 1-3 March, 5 March, 6 and 7 twice, then 20 March (days 100-... stand for the dates).
    const auto after = PlayOn({100, 101, 102, 104, 105, 105, 106, 119});
    const std::vector<Days> expected = {
        {1, 100, 1, 1}, {2, 101, 2, 2}, {3, 102, 3, 3},
        {4, 104, 4, 4, 103},  // one missed day is forgiven: the run goes on
        {5, 105, 5, 5, 103}, {5, 105, 5, 5, 103},  // the same day again counts once
        {6, 106, 6, 6, 103}, {7, 119, 1, 6, 103},  // a longer gap starts a new run
    };
    EXPECT_EQ(after, expected);
}

TEST(StatisticsDays, AClockSetBackChangesNothing) {
    const auto after = PlayOn({200, 201, 202, 150, 201, 203, 204});
    // 150 and 201 (before the last day, 202) are ignored; 203 goes on with the run.
    EXPECT_EQ(after[3], (Days{3, 202, 3, 3}));
    EXPECT_EQ(after[4], (Days{3, 202, 3, 3}));
    EXPECT_EQ(after[5], (Days{4, 203, 4, 4}));
    EXPECT_EQ(after[6], (Days{5, 204, 5, 5}));
    // A first day ever is day 0 too (1970-01-01), and it counts.
    EXPECT_EQ(PlayOn({0})[0], (Days{1, 0, 1, 1}));
}

TEST_F(StatisticsTest, CountersAreStoredAndAWordMarksTheDay) {
    ActionTime::SetClock(&Clock);
    now = 20000 * 86400.0 + 3600;  // one o'clock on day 20000
    Statistics::AddWordFound();
    Statistics::AddWordFound();
    now += 86400;  // the next day
    Statistics::AddWordFound();
    Statistics::AddHint();
    Statistics::AddCoinsEarned(10);
    Statistics::AddCoinsEarned(-5);  // not an earning
    Statistics::AddCoinsSpent(3);
    Statistics::AddDailyVerse();
    EXPECT_EQ(Prefs::statsWordsFound.Get(), 3);
    EXPECT_EQ(Prefs::statsHintsUsed.Get(), 1);
    EXPECT_EQ(Prefs::statsCoinsEarned.Get(), 10);
    EXPECT_EQ(Prefs::statsCoinsSpent.Get(), 3);
    EXPECT_EQ(Prefs::statsDailyVerses.Get(), 1);
    EXPECT_EQ(Statistics::StoredDays(), (Days{2, 20001, 2, 2}));
    ActionTime::SetClock(nullptr);
}

TEST_F(StatisticsTest, CountersSaturateInsteadOfWrapping) {
    Prefs::statsCoinsEarned = INT32_MAX - 1;
    Statistics::AddCoinsEarned(100);
    EXPECT_EQ(Prefs::statsCoinsEarned.Get(), INT32_MAX);
    EXPECT_EQ(Statistics::Next(Days{INT32_MAX, 5, INT32_MAX, INT32_MAX}, 6),
              (Days{INT32_MAX, 6, INT32_MAX, INT32_MAX}));
}

}  // namespace
