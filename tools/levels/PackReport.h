#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// What velmora-levels prints about a pack: its counts, one record, or every level record.
// Each returns false (after printing the reason to err) when the pack or the record is missing.
class PackReport {
  public:
    // Worlds, subworlds, levels, one- and two-verse levels, verses, word-list sizes, how many
    // Bible words have a meaning, an original word, either or neither, how the verses met the
    // Strong's-numbered text, how many names have their original, and how many verses of the
    // day there are.
    static bool Stats(const std::string& pack, std::ostream& out, std::ostream& err);
    // The record at path as indented JSON with its field names.
    static bool Inspect(const std::string& pack, const std::string& path, std::ostream& out,
                        std::ostream& err);
    // The meaning of a word ("word (from headword)" and the meaning on the next line); a word
    // without one prints its usual original word, as "name: " for a name (a word the text
    // writes only with a capital) and as "original: " for any other. With a verse ("Romans
    // 1:13", "Rom 1:13") also the line "original: G2967 κωλύω (kōlýō) - definition" for each
    // original word the word renders in that verse ("name: ..." for a name). False when the
    // pack holds nothing for it, or the verse is no verse of the pack.
    static bool Define(const std::string& pack, const std::string& word, std::ostream& out,
                       std::ostream& err, const std::string& verse = "");
    // The world, chapter and verse of a reference "Book C:V" (the book as the book screens
    // name it, or its abbreviation), or false.
    static bool ParseReference(const std::string& reference, int32_t& world, int32_t& chapter,
                               int32_t& verse);
    // Every level record, one JSON object a line, its "path" first.
    static bool Dump(const std::string& pack, std::ostream& out, std::ostream& err);
};
