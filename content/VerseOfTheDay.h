#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/DailyVerseList.h"

// The verse of the day: the pack's list of verses ("VerseOfTheDay") read by the calendar date,
// so every player sees the same verse on the same day and a different one on each day of the
// year. Days are numbered as in a leap year (1 January is 0, 29 February 59, 31 December 365), so
// the 366 verses never repeat within any 365 consecutive days. The list is read once per pack.
class VerseOfTheDay {
  public:
    // A calendar date.
    struct Date {
        int32_t year = 1970;
        int32_t month = 1;  // 1-12
        int32_t day = 1;    // 1-31

        bool operator==(const Date&) const = default;
    };

    // The day of a date in leap-year numbering (0-365), or -1 when it is no real date.
    static int32_t DayOfYear(const Date& date);
    // Reads "YYYY-MM-DD"; nothing when it is malformed or no real date.
    static std::optional<Date> ParseDate(std::string_view text);
    // The date of a day number counted from 1970-01-01 (local days, as the wall clock gives).
    static Date FromDays(int64_t days);
    // Today's date on the game's wall clock.
    static Date Today();
    // The verse of a date, or nothing when the pack has no list (with a log line once).
    static std::optional<DailyVerseList::Verse> ForDate(const Date& date);
    // "John 3:16" (the book as the book screens name it).
    static std::string Reference(const DailyVerseList::Verse& verse);
};
