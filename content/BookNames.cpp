/*
 * Turns a world number into a readable book name. The table holds the names with underscores,
 * BookNamesName does the range check and returns a view of static text, and BookLongName builds a
 * new string from that view.
 */
#include "content/BookNames.h"

#include <algorithm>
#include <array>

#include "content/BookAbbrv.h"

namespace {

// The index is the world. BookLongName drops the first character whatever it is, so an entry
// without the leading underscore would lose its first letter.
constexpr std::array<std::string_view, BOOK_COUNT> NAMES = {
    "_Introduction",
    "_Genesis",
    "_Exodus",
    "_Leviticus",
    "_Numbers",
    "_Deuteronomy",
    "_Joshua",
    "_Judges",
    "_Ruth",
    "_1_Samuel",
    "_2_Samuel",
    "_1_Kings",
    "_2_Kings",
    "_1_Chronicles",
    "_2_Chronicles",
    "_Ezra",
    "_Nehemiah",
    "_Esther",
    "_Job",
    "_Psalms",
    "_Proverbs",
    "_Ecclesiastes",
    "_Song_of_Songs",
    "_Isaiah",
    "_Jeremiah",
    "_Lamentations",
    "_Ezekiel",
    "_Daniel",
    "_Hosea",
    "_Joel",
    "_Amos",
    "_Obadiah",
    "_Jonah",
    "_Micah",
    "_Nahum",
    "_Habakkuk",
    "_Zephaniah",
    "_Haggai",
    "_Zechariah",
    "_Malachi",
    "_Matthew",
    "_Mark",
    "_Luke",
    "_John",
    "_Acts",
    "_Romans",
    "_1_Corinthians",
    "_2_Corinthians",
    "_Galatians",
    "_Ephesians",
    "_Philippians",
    "_Colossians",
    "_1_Thessalonians",
    "_2_Thessalonians",
    "_1_Timothy",
    "_2_Timothy",
    "_Titus",
    "_Philemon",
    "_Hebrews",
    "_James",
    "_1_Peter",
    "_2_Peter",
    "_1_John",
    "_2_John",
    "_3_John",
    "_Jude",
    "_Revelation",
};

}  // namespace

std::string_view BookNamesName(int32_t world) {
    return world >= 0 && world < BOOK_COUNT ? NAMES[world] : std::string_view();
}

std::string BookLongName(int32_t world) {
    const std::string_view name = BookNamesName(world);
    if (name.empty()) return std::string();
    // World 9 goes from "_1_Samuel" to "1_Samuel" and then to "1 Samuel". Without the cut, the
    // replacement would leave a space in front.
    std::string longName(name.substr(1));
    std::replace(longName.begin(), longName.end(), '_', ' ');
    return longName;
}
