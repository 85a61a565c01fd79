#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/DailyVerseList.h"

// The verse of the day: the pack's list of verses ("VerseOfTheDay") read by the calendar date,
// so every player sees the same verse on the same day and a different one on each day of the
// year. A movable feast's day (Holy Week, Easter Sunday by the Western computus, Ascension,
// Pentecost, the Sundays of Advent) shows the feast's verse; every other day the fixed verse of
// its day, numbered as in a leap year (1 January is 0, 29 February 59, 31 December 365). The list
// is read once per pack.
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
    // Easter Sunday of a year of the Gregorian calendar (the Western computus).
    static Date Easter(int32_t year);
    // The first Sunday of Advent of a year (the fourth Sunday before 25 December).
    static Date AdventSunday(int32_t year);
    // Days from 1970-01-01 to a real date (the inverse of FromDays).
    static int64_t DaysOf(const Date& date);
    // The verse of a date (its feast named in the verse's feast field), or nothing when the pack
    // has no list (with a log line once).
    static std::optional<DailyVerseList::Verse> ForDate(const Date& date);
    // "John 3:16", or "Numbers 6:24-26" for a passage (the book as the book screens name it).
    static std::string Reference(const DailyVerseList::Verse& verse);
};
