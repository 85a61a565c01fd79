#pragma once

#include <ostream>
#include <string>

// What velmora-levels prints about a pack: its counts, one record, or every level record.
// Each returns false (after printing the reason to err) when the pack or the record is missing.
class PackReport {
  public:
    // Worlds, subworlds, levels, one- and two-verse levels, verses and word-list sizes.
    static bool Stats(const std::string& pack, std::ostream& out, std::ostream& err);
    // The record at path as indented JSON with its field names.
    static bool Inspect(const std::string& pack, const std::string& path, std::ostream& out,
                        std::ostream& err);
    // Every level record, one JSON object a line, its "path" first.
    static bool Dump(const std::string& pack, std::ostream& out, std::ostream& err);
};
