#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The meaning of one Bible word, a built-in record at "Meanings/" + word (lower case): a short
// plain-text gloss taken from the dictionary at pack-build time and the headword it came from
// ("begat" comes from "beget"). Packs built without a dictionary hold none.
struct WordMeaning {
    // The record's type name in the resource pack.
    static constexpr std::string_view TYPE = "WordMeaning";
    // The path prefix of the family; the word follows it.
    static constexpr std::string_view PREFIX = "Meanings/";
    // Longest meaning stored, in bytes.
    static constexpr size_t MAX_LENGTH = 260;

    // The Bible word, lower case.
    std::string word;
    // The dictionary headword the meaning was taken from, lower case.
    std::string headword;
    // The meaning in plain text, at most MAX_LENGTH bytes.
    std::string meaning;

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WordMeaning, word, headword, meaning)
};
