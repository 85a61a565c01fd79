/*
 * Gives the name of a world's book in two forms, both drawn from one constant table indexed by
 * world number. The long name is derived from the table entry, so a change to an entry shows in
 * both.
 */
#include "content/BookNames.h"

#include <algorithm>
#include <array>

#include "content/BookAbbrv.h"

namespace {

// The order must follow the BookAbbrv values, as the position is the only link to a world. Each
// entry keeps its two-character prefix, which BookLongName cuts off by length.
constexpr std::array<std::string_view, BOOK_COUNT> NAMES = {
    "B_Introduction",
    "B_Genesis",
    "B_Exodus",
    "B_Leviticus",
    "B_Numbers",
    "B_Deuteronomy",
    "B_Joshua",
    "B_Judges",
    "B_Ruth",
    "B_1_Samuel",
    "B_2_Samuel",
    "B_1_Kings",
    "B_2_Kings",
    "B_1_Chronicles",
    "B_2_Chronicles",
    "B_Ezra",
    "B_Nehemiah",
    "B_Esther",
    "B_Job",
    "B_Psalms",
    "B_Proverbs",
    "B_Ecclesiastes",
    "B_Song_of_Songs",
    "B_Isaiah",
    "B_Jeremiah",
    "B_Lamentations",
    "B_Ezekiel",
    "B_Daniel",
    "B_Hosea",
    "B_Joel",
    "B_Amos",
    "B_Obadiah",
    "B_Jonah",
    "B_Micah",
    "B_Nahum",
    "B_Habakkuk",
    "B_Zephaniah",
    "B_Haggai",
    "B_Zechariah",
    "B_Malachi",
    "B_Matthew",
    "B_Mark",
    "B_Luke",
    "B_John",
    "B_Acts",
    "B_Romans",
    "B_1_Corinthians",
    "B_2_Corinthians",
    "B_Galatians",
    "B_Ephesians",
    "B_Philippians",
    "B_Colossians",
    "B_1_Thessalonians",
    "B_2_Thessalonians",
    "B_1_Timothy",
    "B_2_Timothy",
    "B_Titus",
    "B_Philemon",
    "B_Hebrews",
    "B_James",
    "B_1_Peter",
    "B_2_Peter",
    "B_1_John",
    "B_2_John",
    "B_3_John",
    "B_Jude",
    "B_Revelation",
};

}  // namespace

std::string_view BookNamesName(int32_t world) {
    return world >= 0 && world < BOOK_COUNT ? NAMES[world] : std::string_view();
}

std::string BookLongName(int32_t world) {
    const std::string_view name = BookNamesName(world);
    // Leaves early for a world out of range, since substr(2) on an empty view would throw.
    if (name.empty()) return std::string();
    // Works on a copy because the table is constant: "B_1_Samuel" becomes "1_Samuel" here and "1
    // Samuel" after the replacement.
    std::string longName(name.substr(2));
    std::replace(longName.begin(), longName.end(), '_', ' ');
    return longName;
}
