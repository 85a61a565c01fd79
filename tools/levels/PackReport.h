#pragma once

#include <ostream>
#include <string>

// What velmora-levels prints about a pack: its counts, one record, or every level record.
// Each returns false (after printing the reason to err) when the pack or the record is missing.
class PackReport {
  public:
    // Worlds, subworlds, levels, one- and two-verse levels, verses, word-list sizes, how many
    // Bible words have a meaning and how many verses of the day there are.
    static bool Stats(const std::string& pack, std::ostream& out, std::ostream& err);
    // The record at path as indented JSON with its field names.
    static bool Inspect(const std::string& pack, const std::string& path, std::ostream& out,
                        std::ostream& err);
    // The meaning of a word ("word (from headword)" and the meaning on the next line); false when
    // the pack holds none for it.
    static bool Define(const std::string& pack, const std::string& word, std::ostream& out,
                       std::ostream& err);
    // Every level record, one JSON object a line, its "path" first.
    static bool Dump(const std::string& pack, std::ostream& out, std::ostream& err);
};
