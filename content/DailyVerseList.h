#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

// The verses of the day, the built-in record "VerseOfTheDay": well-known verses or passages of
// up to three verses in calendar order (entry i is the verse of day i of a leap year, 1 January
// being day 0), each with the level that holds its first verse so that it can be played, and
// the verses of the feasts that move with the year (placed by VerseOfTheDay).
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
        // The passage's last verse: verse itself for a single verse (0 in older packs, read
        // the same).
        int32_t lastVerse = 0;
        // The level holding it: its subworld (chapter - 1) and level index.
        int32_t subWorld = 0;
        int32_t level = 0;
        // The passage's own words, without the reference (its verses joined by a space).
        std::string text;
        // The feast the verse was chosen for on this date ("Easter Sunday"), or empty; set by
        // VerseOfTheDay.
        std::string feast;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Verse, world, chapter, verse, lastVerse,
                                                    subWorld, level, text, feast)
    };

    // A feast that moves with the year: its verse on the day offset days from its anchor.
    struct Feast {
        // Anchors: Easter Sunday (Western computus), and the first Sunday of Advent (the fourth
        // Sunday before Christmas Day).
        static constexpr std::string_view EASTER = "easter";
        static constexpr std::string_view ADVENT = "advent";

        std::string name;
        std::string anchor;
        int32_t offset = 0;
        Verse verse;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Feast, name, anchor, offset, verse)
    };

    // The verses, one per day of the year as far as the pack's text holds them.
    std::vector<Verse> verses;
    // The movable feasts (none in older packs).
    std::vector<Feast> feasts;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyVerseList, verses, feasts)
};
