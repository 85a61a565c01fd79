// Home's run of days and tomorrow's reward.
#include <gtest/gtest.h>

#include "menus/RunBadge.h"

namespace {

// Entry n pays day n + 1 of a run, so after day 3 tomorrow reads entry 3, which is 18. Beyond the
// table the last entry repeats, and day 41 still pays 30.
const std::vector<int32_t> TABLE{10, 12, 15, 18, 22, 26, 30};

TEST(RunBadge, SaysTheRunAndTomorrowsReward) {
    struct Case {
        const char* what;
        DayRun::State state;
        int32_t today;
        const char* run;
        const char* tomorrow;
    };
    // Where today is unplayed but the run still holds, today counts as played: a run of 3 becomes
    // day 4 today and day 5 tomorrow, entry 4, 22.
    const Case cases[] = {
        {"a new player", {}, 1000, "New run", "+12 tomorrow"},
        {"played today, day 3", {3, 1000, 3, 3, -1}, 1000, "3-day run", "+18 tomorrow"},
        {"played yesterday, not yet today", {3, 999, 3, 3, -1}, 1000, "3-day run", "+22 tomorrow"},
        {"missed yesterday, forgivable", {3, 998, 3, 3, -1}, 1000, "3-day run", "+22 tomorrow"},
        {"missed two days", {3, 997, 3, 3, -1}, 1000, "New run", "+12 tomorrow"},
        {"a long run", {40, 1000, 40, 40, -1}, 1000, "40-day run", "+30 tomorrow"},
    };
    for (const Case& c : cases) {
        const auto [run, tomorrow] = RunBadge::Lines(c.state, c.today, TABLE);
        EXPECT_EQ(run, c.run) << c.what;
        EXPECT_EQ(tomorrow, c.tomorrow) << c.what;
    }
}

}  // namespace
