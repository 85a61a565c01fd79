#pragma once

#include <string>
#include <utility>
#include <vector>

// A small dictionary in the dictd format for tests, written into a fresh temporary folder that
// is removed with the object: entries in the GNU Collaborative International Dictionary's own
// markup, each under one or more index headwords, the data file gzip-compressed as dict-gcide
// ships it. Sample() holds a few entries as the real dictionary gives them.
class FixtureDictionary {
  public:
    // One entry: the index headwords pointing at it, then its text.
    using Entry = std::pair<std::vector<std::string>, std::string>;

    // Writes the entries; Ok() tells whether that worked.
    explicit FixtureDictionary(const std::vector<Entry>& entries = SampleEntries());
    FixtureDictionary(const FixtureDictionary&) = delete;
    FixtureDictionary& operator=(const FixtureDictionary&) = delete;
    ~FixtureDictionary();

    // True when both files were written.
    bool Ok() const { return ok; }
    // The data file (".dict.dz"), the name velmora-levels is given.
    const std::string& File() const { return dataFile; }
    // The index file.
    const std::string& IndexFile() const { return indexFile; }

    // Entries for beget (also indexed as begat), firmament, raiment, thee (an obsolete verb and
    // the pronoun), have, say, show, shew (pointing to show), wit, day and light, in the real
    // dictionary's markup, quotations and source tags included.
    static std::vector<Entry> SampleEntries();

  private:
    std::string folder;
    std::string dataFile;
    std::string indexFile;
    bool ok = false;
};
