#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/WordMeaning.h"
#include "tools/levels/DictdDictionary.h"

// Finds the meaning of a Bible word in the dictionary. The table of archaic forms decides first
// (ArchaicForms: our own gloss where it has one, else the table's headword: "art" is "be", never
// craft); then the word's own entries, then those of the headwords the form rules give. A
// headword whose King James sense is not the dictionary's main one (ass: the animal; sore:
// greatly) takes the entry holding that sense, the sense first. Of a headword's entries the main one is taken: not
// marked obsolete if any is not, then the one with the most senses, then the first. An entry that
// only says "See {X}" is replaced by X's meaning; an inflected form ("3d pers. sing. pres. of
// {Say}") keeps its own words and adds the first sense of the word it belongs to, as far as the
// length limit allows.
class MeaningFinder {
  public:
    // Looks words up in the given dictionary, which must outlive the finder.
    explicit MeaningFinder(const DictdDictionary& source) : dictionary(source) {}

    // The meaning of a lower-case word, or nothing when neither it nor a form rule finds one.
    std::optional<WordMeaning> Find(std::string_view word) const;

  private:
    // The meaning under one headword; follow says whether a "See" entry may be followed.
    std::optional<WordMeaning> FromHeadword(std::string_view word, std::string_view headword,
                                            bool follow) const;

    const DictdDictionary& dictionary;
};
