#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A dictionary in the dictd format (as Debian's dict-gcide ships it): an index file of
// "headword TAB offset TAB length" lines, the numbers in dictd's base-64 digits, and a data file
// that is plain text or gzip-compressed (dictzip is gzip with a random-access table, which a
// whole-file read ignores). The whole data file is read into memory once.
class DictdDictionary {
  public:
    // Opens the dictionary given by either of its files ("gcide.index", "gcide.dict.dz" or
    // "gcide.dict"): the other is found beside it. False with Error() when either is missing or
    // unreadable, or the index is malformed.
    bool Open(const std::string& file);
    // What went wrong.
    const std::string& Error() const { return error; }

    // The entry texts of a headword, compared without regard to ASCII case, in index order;
    // empty when the headword is absent. Duplicate index lines give one entry.
    std::vector<std::string_view> Entries(std::string_view headword) const;
    // True when the headword is in the index.
    bool Has(std::string_view headword) const;
    // Headwords in the index (duplicates counted once).
    size_t Size() const { return index.size(); }

    // The value of a dictd base-64 number ("MLRU"); -1 when it holds a character outside the
    // digits A-Z a-z 0-9 + /.
    static long long DecodeNumber(std::string_view digits);

  private:
    struct Span {
        size_t offset;
        size_t length;
    };
    bool ReadIndex(const std::string& file);
    bool ReadData(const std::string& file);
    bool Fail(std::string why);

    std::unordered_map<std::string, std::vector<Span>> index;
    std::string data;
    std::string error;
};
