#pragma once

#include <cstdint>
#include <string>

// The verse of the day as a daily challenge: which days' verses were finished, kept per calendar
// month in the preference store ("daily_verses_" + YYYYMM: an encrypted integer whose bit d - 1
// is day d of the month), and the reward of each day, paid once. Today's verse pays the day's
// amount; a past day of the current month can be played to fill the calendar and pays the
// smaller catch-up amount; a day to come, or of another month, can be neither marked nor paid.
// Days are numbered from 1970-01-01 on the game's clock (Statistics::Today). Main thread only.
class DailyVerses {
  public:
    // A month of the calendar.
    struct Month {
        int32_t year = 1970;
        int32_t month = 1;  // 1-12

        bool operator==(const Month&) const = default;
    };

    // The month a day belongs to.
    static Month MonthOf(int32_t day);
    // The day of the month (1-31) of a day.
    static int32_t DayOfMonth(int32_t day);
    // The number of the first day of a month.
    static int32_t FirstDay(Month month);
    // Days in a month (28-31).
    static int32_t DaysIn(Month month);
    // The weekday of a day, 0 = Monday ... 6 = Sunday.
    static int32_t Weekday(int32_t day);

    // The done days of a month as a mask (bit d - 1 = day d).
    static uint32_t DoneMask(Month month);
    // True when the day's verse was finished.
    static bool IsDone(int32_t day);
    // Days of the month whose verse was finished.
    static int32_t DoneCount(Month month);
    // True when a day's verse can still be played for the calendar today: a day of today's month
    // up to today, not done yet.
    static bool CanPlay(int32_t day, int32_t today);

    // Records the verse of a day as finished, today: marks it and returns the coins it pays (the
    // day's amount for today, the catch-up amount for an earlier day of this month), 0 when it
    // was done already or cannot be marked (another month, a day to come).
    static int32_t Complete(int32_t day, int32_t today, int32_t todayAmount, int32_t pastAmount);

    // The key of a month's mask.
    static std::string KeyOf(Month month);
};
