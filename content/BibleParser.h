#pragma once

#include <cstdint>
#include <string_view>

// Reads the reference that opens every verse text line: the book abbreviation, a space,
// chapter:verse and a space ("Gen 1:1 In the beginning ..."), and maps abbreviations to worlds.
class BibleParser {
  public:
    // A parsed reference. A line that does not follow the reference form gives valid = false
    // and -1 in all three numbers.
    struct Reference {
        int32_t book = -1;
        int32_t chapter = -1;
        int32_t verse = -1;
        bool valid = false;
    };

    // The world, chapter and verse of the reference at the start of a verse text line; a
    // malformed line gives an invalid result and a log line.
    static Reference GetBookChapterVerse(std::string_view line);
    // The world number of an abbreviation ("gen" and "Gen" give 1), or -1 when it is not one.
    static int32_t GetBookID(std::string_view name);
};
