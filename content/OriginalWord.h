#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The Hebrew or Greek word behind a word of the King James text, from Strong's dictionaries:
// its Strong's number ("H4872", "G2967"), the word in its own script, its transliteration and
// pronunciation, a short definition and the King James renderings. The pack holds the entries
// that occur in the text (Originals), built from the SWORD project's public-domain modules.
struct OriginalWord {
    // The Strong's number: "H" (Hebrew) or "G" (Greek) and the number without leading zeros.
    std::string number;
    // The word in Hebrew or Greek letters.
    std::string word;
    // Its transliteration in Latin letters ("môsheh", "kōlýō").
    std::string transliteration;
    // How it is said ("mo-sheh'").
    std::string pronunciation;
    // A short definition ("to estop, i.e. prevent (by word or act)").
    std::string definition;
    // The words the King James text renders it by ("forbid, hinder, keep from, let").
    std::string renderings;

    // True for a Hebrew (Old Testament) word.
    bool Hebrew() const { return !number.empty() && number[0] == 'H'; }
    // "Greek" or "Hebrew".
    std::string_view Language() const { return Hebrew() ? "Hebrew" : "Greek"; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(OriginalWord, number, word, transliteration,
                                                pronunciation, definition, renderings)
};
