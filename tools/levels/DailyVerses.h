#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "content/DailyVerseList.h"

// Our own calendar of verses. The fixed days: 366 well-known verses or passages of up to three
// verses, one for each day of a leap year (1 January: Lamentations 3:22-23, new every morning;
// 25 December: Luke 2:11), each a whole sentence and no two alike. The feasts that move with
// the year (Holy Week, Easter Sunday, Ascension, Pentecost, the Sundays of Advent) have verses
// of their own, placed by date for each year (VerseOfTheDay). References are written as the
// bible program names them ("Psa23:1", "Num6:24-26"); the pack builder resolves them against the
// text into "VerseOfTheDay".
class DailyVerses {
  public:
    // Days of a leap year, the number of fixed-day verses.
    static constexpr size_t COUNT = 366;
    // Most verses one day's passage holds.
    static constexpr int32_t MAX_PASSAGE = 3;
    // One movable feast: its name, the day it is counted from and the offset in days.
    struct Feast {
        std::string_view name;
        std::string_view anchor;  // DailyVerseList::Feast::EASTER or ::ADVENT
        int32_t offset;
        std::string_view reference;
    };

    // The fixed days' references, day 0 (1 January) first.
    static const std::array<std::string_view, COUNT>& References();
    // The movable feasts, in the order of the year.
    static std::span<const Feast> Feasts();
    // Splits a reference into its world (1-66), chapter, first and last verse (last == verse
    // for one verse); false when it is no reference or the passage runs backwards or beyond
    // MAX_PASSAGE verses.
    static bool Parse(std::string_view reference, int32_t& world, int32_t& chapter, int32_t& verse,
                      int32_t& last);
    // The same for a reference whose last verse is not wanted.
    static bool Parse(std::string_view reference, int32_t& world, int32_t& chapter,
                      int32_t& verse);
};
