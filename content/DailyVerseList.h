#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The verses of the day, the built-in record "VerseOfTheDay": well-known verses in calendar
// order (entry i is the verse of day i of a leap year, 1 January being day 0), each with the
// level that holds it so that it can be played.
struct DailyVerseList {
    // The record's type name in the resource pack.
    static constexpr std::string_view TYPE = "DailyVerseList";
    // The record's resource path.
    static constexpr std::string_view PATH = "VerseOfTheDay";

    // One verse of the day.
    struct Verse {
        // World (book), 1 to 66.
        int32_t world = 0;
        // Chapter, from 1.
        int32_t chapter = 0;
        // Verse, from 1.
        int32_t verse = 0;
        // The level holding it: its subworld (chapter - 1) and level index.
        int32_t subWorld = 0;
        int32_t level = 0;
        // The verse's own words, without the reference.
        std::string text;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Verse, world, chapter, verse, subWorld, level,
                                                    text)
    };

    // The verses, one per day of the year as far as the pack's text holds them.
    std::vector<Verse> verses;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyVerseList, verses)
};
