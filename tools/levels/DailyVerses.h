#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Our own choice of 366 well-known verses, one for each day of a leap year in calendar order
// (1 January: Genesis 1:1; 25 December: Luke 2:11), written as the bible program names them
// ("Psa23:1"). The pack builder resolves them against the text into "VerseOfTheDay".
class DailyVerses {
  public:
    // Days of a leap year, the number of verses.
    static constexpr size_t COUNT = 366;
    // The references, day 0 (1 January) first.
    static const std::array<std::string_view, COUNT>& References();
    // Splits a reference into its world (1-66), chapter and verse; false when it is no reference.
    static bool Parse(std::string_view reference, int32_t& world, int32_t& chapter, int32_t& verse);
};
