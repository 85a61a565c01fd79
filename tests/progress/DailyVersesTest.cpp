// The verse of the day as a daily challenge: the month calendar and the reward paid once a day.
#include <gtest/gtest.h>

#include "progress/DailyVerses.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using DailyVersesTest = PrefsFixture;
// Monday 4 January 2027.
constexpr int32_t JAN_4 = 20822;

TEST(DailyVersesCalendar, MonthsDaysAndWeekdays) {
    EXPECT_EQ(DailyVerses::MonthOf(JAN_4), (DailyVerses::Month{2027, 1}));
    EXPECT_EQ(DailyVerses::DayOfMonth(JAN_4), 4);
    EXPECT_EQ(DailyVerses::FirstDay({2027, 1}), JAN_4 - 3);
    EXPECT_EQ(DailyVerses::Weekday(JAN_4), 0);      // a Monday
    EXPECT_EQ(DailyVerses::Weekday(JAN_4 - 3), 4);  // 1 January 2027, a Friday
    EXPECT_EQ(DailyVerses::Weekday(0), 3);          // 1 January 1970, a Thursday
    EXPECT_EQ(DailyVerses::DaysIn({2024, 2}), 29);
    EXPECT_EQ(DailyVerses::DaysIn({2027, 2}), 28);
    EXPECT_EQ(DailyVerses::DaysIn({2027, 12}), 31);
    EXPECT_EQ(DailyVerses::KeyOf({2027, 1}), "daily_verses_202701");
}

TEST_F(DailyVersesTest, TodaysVersePaysOnceAndMarksTheDay) {
    EXPECT_FALSE(DailyVerses::IsDone(JAN_4));
    EXPECT_EQ(DailyVerses::Complete(JAN_4, JAN_4, 15, 5), 15);
    EXPECT_TRUE(DailyVerses::IsDone(JAN_4));
    EXPECT_EQ(DailyVerses::Complete(JAN_4, JAN_4, 15, 5), 0) << "paid once";
    EXPECT_EQ(DailyVerses::DoneCount({2027, 1}), 1);
    EXPECT_EQ(DailyVerses::DoneMask({2027, 1}), 1u << 3);
    // The same verse finished again later in the day, or the next day, pays nothing more.
    EXPECT_EQ(DailyVerses::Complete(JAN_4, JAN_4 + 1, 15, 5), 0);
}

TEST_F(DailyVersesTest, PastDaysOfTheMonthFillTheCalendarAndNothingElseDoes) {
    struct Case {
        const char* what;
        int32_t day;
        int32_t paid;
        bool playable;
    };
    const Case cases[] = {
        {"1 January, earlier this month", JAN_4 - 3, 5, true},
        {"3 January", JAN_4 - 1, 5, true},
        {"31 December, last month", JAN_4 - 4, 0, false},
        {"5 January, still to come", JAN_4 + 1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyVerses::CanPlay(c.day, JAN_4), c.playable) << c.what;
        EXPECT_EQ(DailyVerses::Complete(c.day, JAN_4, 15, 5), c.paid) << c.what;
        EXPECT_EQ(DailyVerses::IsDone(c.day), c.paid > 0) << c.what;
        EXPECT_FALSE(DailyVerses::CanPlay(c.day, JAN_4)) << c.what << ", afterwards";
    }
    EXPECT_EQ(DailyVerses::DoneCount({2027, 1}), 2);
    EXPECT_EQ(DailyVerses::DoneCount({2026, 12}), 0);
}

TEST_F(DailyVersesTest, AWholeMonthAndADamagedMask) {
    // February 2027: 28 days, all done by the last one.
    const int32_t first = DailyVerses::FirstDay({2027, 2});
    for (int32_t d = 0; d < 28; ++d) DailyVerses::Complete(first + d, first + 27, 15, 5);
    EXPECT_EQ(DailyVerses::DoneCount({2027, 2}), 28);
    // Bits past the month's days (a damaged or edited value) do not count.
    SecurePrefs::SetInt(DailyVerses::KeyOf({2027, 2}), -1);
    EXPECT_EQ(DailyVerses::DoneCount({2027, 2}), 28);
}

}  // namespace
