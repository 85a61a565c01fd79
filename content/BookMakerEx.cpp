/*
 * Defines the division and book tables and finds a world's division by adding up the division
 * sizes. Only the sizes are stored, so changing one moves the start of the divisions after it.
 */
#include "content/BookMakerEx.h"

const std::array<std::string_view, BookMakerEx::DIVISION_COUNT> BookMakerEx::divisionNames = {
    "Velmora",        "Law",     "History",        "Poetry",   "Major Prophets",
    "Minor Prophets", "Gospels", "Church History", "Epistles", "Prophecy",
};

// Runs parallel to divisionNames. The running sums are 1, 6, 18, 23, 28, 40, 44, 45, 66 and 67;
// the last has to equal BOOK_COUNT, or the final worlds would belong to no division.
const std::array<int32_t, BookMakerEx::DIVISION_COUNT> BookMakerEx::divisions = {
    1, 5, 12, 5, 5, 12, 4, 1, 21, 1,
};

const std::array<std::string_view, BOOK_COUNT> BookMakerEx::names = {
    "Introduction",
    "Genesis",
    "Exodus",
    "Leviticus",
    "Numbers",
    "Deuteronomy",
    "Joshua",
    "Judges",
    "Ruth",
    "1 Samuel",
    "2 Samuel",
    "1 Kings",
    "2 Kings",
    "1 Chronicles",
    "2 Chronicles",
    "Ezra",
    "Nehemiah",
    "Esther",
    "Job",
    "Psalm",
    "Proverbs",
    "Ecclesiastes",
    "Song of Solomon",
    "Isaiah",
    "Jeremiah",
    "Lamentations",
    "Ezekiel",
    "Daniel",
    "Hosea",
    "Joel",
    "Amos",
    "Obadiah",
    "Jonah",
    "Micah",
    "Nahum",
    "Habakkuk",
    "Zephaniah",
    "Haggai",
    "Zechariah",
    "Malachi",
    "Matthew",
    "Mark",
    "Luke",
    "John",
    "Acts",
    "Romans",
    "1 Corinthians",
    "2 Corinthians",
    "Galatians",
    "Ephesians",
    "Philippians",
    "Colossians",
    "1 Thessalonians",
    "2 Thessalonians",
    "1 Timothy",
    "2 Timothy",
    "Titus",
    "Philemon",
    "Hebrews",
    "James",
    "1 Peter",
    "2 Peter",
    "1 John",
    "2 John",
    "3 John",
    "Jude",
    "Revelation",
};

int32_t BookMakerEx::DivisionOf(int32_t world) {
    if (world < 0 || world >= BOOK_COUNT) return -1;
    int32_t first = 0;
    for (int32_t d = 0; d < DIVISION_COUNT; ++d) {
        // After the addition, first is the world just past division d. World 19 is not below 1, 6
        // or 18 but is below 23, so it gives 3, "Poetry".
        first += divisions[d];
        if (world < first) return d;
    }
    return -1;
}
