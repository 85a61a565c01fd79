#pragma once

#include <string>
#include <string_view>

#include "content/OriginalWord.h"

// Reads one entry of the SWORD project's Strong's Hebrew or Greek dictionary (its TEI markup:
// <orth> the word and its transliteration, <pron>, <def> with the derivation, the sense and,
// after " - " or ":--", the King James renderings) into an OriginalWord. The derivation ("From
// H4871;", "a primitive root;") is left out of the short definition.
class StrongsEntry {
  public:
    // The entry of a number ("H4872") from its markup; an entry without a definition or a
    // word gives an empty definition.
    static OriginalWord Parse(std::string_view number, std::string_view markup);
    // The text of markup without its tags and {braces}, spaces run together and trimmed.
    static std::string Plain(std::string_view markup);
    // True when the entry says its word is not rendered in English (Hebrew 'eth, H853).
    static bool Unrendered(const OriginalWord& entry);
};
