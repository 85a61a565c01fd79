// The run of days, its forgiveness once a week and the daily reward it grows.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "progress/DayRun.h"

namespace {

using State = DayRun::State;
constexpr std::array<int32_t, 7> TABLE{10, 12, 15, 18, 22, 26, 30};

// One day of the table: the day's number, whether a word is found on it, and what is expected:
// the reward the day's first start offers and the run once the day is over.
struct Day {
    int32_t day;
    bool played;
    int32_t reward;
    int32_t run;
};

void Walk(const std::vector<Day>& days) {
    State s;
    for (const Day& d : days) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        EXPECT_EQ(DayRun::Reward(TABLE, DayRun::RunDayToday(s, d.day)), d.reward);
        if (d.played) s = DayRun::Next(s, d.day);
        EXPECT_EQ(DayRun::Standing(s, d.day), d.run);
    }
}

TEST(DayRun, TheRewardGrowsWithTheRunAndHoldsFromTheSeventhDay) {
    Walk({{100, true, 10, 1},
          {101, true, 12, 2},
          {102, true, 15, 3},
          {103, true, 18, 4},
          {104, true, 22, 5},
          {105, true, 26, 6},
          {106, true, 30, 7},
          {107, true, 30, 8},
          {108, true, 30, 9}});
}

TEST(DayRun, OneMissedDayAWeekIsForgiven) {
    Walk({{200, true, 10, 1},
          {201, true, 12, 2},
          {202, false, 15, 2},  // missed: the run still stands the next day
          {203, true, 15, 3},   // forgiven: the run goes on, the reward with it
          {204, true, 18, 4},
          {205, false, 22, 4},
          {206, true, 10, 1},   // a second miss within the week starts again
          {207, true, 12, 2}});
}

TEST(DayRun, TheForgivenessComesBackAfterAWeek) {
    State s;
    for (int32_t d : {300, 302}) s = DayRun::Next(s, d);  // 301 forgiven
    EXPECT_EQ(s.run, 2);
    EXPECT_EQ(s.forgiven, 301);
    for (int32_t d = 303; d <= 307; ++d) s = DayRun::Next(s, d);
    // 308 missed: only seven days after 301, so forgiven again.
    EXPECT_TRUE(DayRun::NeedsForgiveness(s, 309));
    s = DayRun::Next(s, 309);
    EXPECT_EQ(s.run, 8);
    EXPECT_EQ(s.forgiven, 308);
    EXPECT_EQ(s.longest, 8);
}

TEST(DayRun, TwoMissedDaysEndTheRun) {
    Walk({{400, true, 10, 1},
          {401, true, 12, 2},
          {402, false, 15, 2},
          {403, false, 15, 2},  // a word today would still keep it, over the one missed day
          {404, true, 10, 1}}); // two days missed: a new run
}

TEST(DayRun, AClockSetBackChangesNothing) {
    State s;
    for (int32_t d : {500, 501, 502}) s = DayRun::Next(s, d);
    const State before = s;
    for (int32_t d : {450, 501, 502}) {
        s = DayRun::Next(s, d);
        EXPECT_EQ(s, before) << d;
        // The reward asked for on the earlier day is the run's own, not a longer one.
        EXPECT_EQ(DayRun::Reward(TABLE, DayRun::RunDayToday(s, d)), 15) << d;
        EXPECT_EQ(DayRun::Standing(s, d), 3) << d;
    }
    // Forward again, the run goes on.
    s = DayRun::Next(s, 503);
    EXPECT_EQ(s.run, 4);
    EXPECT_EQ(s.played, 4);
}

TEST(DayRun, EdgesOfTheTableAndTheCounters) {
    EXPECT_EQ(DayRun::Reward(TABLE, 0), 10);
    EXPECT_EQ(DayRun::Reward(TABLE, INT32_MAX), 30);
    EXPECT_EQ(DayRun::Reward({}, 3), 0);
    // A first day ever (day 0 is 1970-01-01) counts, and nothing is forgiven before it.
    EXPECT_EQ(DayRun::Next(State{}, 0), (State{1, 0, 1, 1, -1}));
    EXPECT_FALSE(DayRun::NeedsForgiveness(State{}, 2));
    const State full{INT32_MAX, 5, INT32_MAX, INT32_MAX, -1};
    EXPECT_EQ(DayRun::Next(full, 6), (State{INT32_MAX, 6, INT32_MAX, INT32_MAX, -1}));
}

}  // namespace
