/*
 * Checks that the separate book tables agree on what each world number from 0 to 66 means. Two
 * tests compare lookups with expected text: a parameterized one takes a sample of worlds through
 * every naming table and the division lookup, and a loop takes all worlds through the three names
 * in a literal list. The others check the tables against themselves: names are distinct,
 * abbreviations parse back to their world, and division sizes add up to the number of worlds. The
 * world number is the shared index throughout, so a row added or moved in one table shows up as a
 * mismatch here.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <numeric>
#include <set>
#include <string>

#include "content/BibleParser.h"
#include "content/BookAbbrv.h"
#include "content/BookMakerEx.h"
#include "content/BookNames.h"
#include "menus/Book.h"

namespace {

struct Forms {
    // The index into every table under test; 0 is the introduction and the books follow from 1 to
    // 66.
    int32_t world;
    // Checked twice: bare, and with a "B_" prefix as the text BookAbbrvName gives.
    const char* abbreviation;
    const char* longName;
    const char* displayName;
    // Held apart from displayName because the two tables differ for some worlds: 19 is "Psalm"
    // here but "Psalms" on display, and 22 is "Song of Solomon" here but "Song of Songs" there.
    const char* builderName;
    const char* division;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as Forms. Without it a failing case would describe its parameter as raw bytes instead
// of a world number.
void PrintTo(const Forms& f, std::ostream* os) {
    *os << "world " << f.world;
}

class NameForms : public testing::TestWithParam<Forms> {};

TEST_P(NameForms, OfWorld) {
    const Forms& f = GetParam();
    EXPECT_EQ(BookAbbreviation(f.world), f.abbreviation);
    EXPECT_EQ(BookAbbrvName(f.world), std::string("B_") + f.abbreviation);
    EXPECT_EQ(BookLongName(f.world), f.longName);
    EXPECT_EQ(Book::names[f.world], f.displayName);
    EXPECT_EQ(BookMakerEx::names[f.world], f.builderName);
    // Takes two steps: the world gives a division index, and that index gives the name. World 17
    // lies in division 2, which spans worlds 6 to 17, so the name at index 2 must be "History".
    EXPECT_EQ(BookMakerEx::divisionNames[BookMakerEx::DivisionOf(f.world)], f.division);
}

// The sample reaches all ten divisions and includes the last world of several of them (17, 22, 27,
// 39), where a division size that is off by one would give the neighbour's name. Worlds 19 and 22
// are the rows whose builder name differs from the display name.
INSTANTIATE_TEST_SUITE_P(
    Books, NameForms,
    testing::Values(Forms{0, "Int", "Introduction", "Introduction", "Introduction", "Velmora"},
                    Forms{1, "Gen", "Genesis", "Genesis", "Genesis", "Law"},
                    Forms{9, "1Sa", "1 Samuel", "1 Samuel", "1 Samuel", "History"},
                    Forms{17, "Est", "Esther", "Esther", "Esther", "History"},
                    Forms{19, "Psm", "Psalms", "Psalms", "Psalm", "Poetry"},
                    Forms{21, "Ecc", "Ecclesiastes", "Ecclesiastes", "Ecclesiastes", "Poetry"},
                    Forms{22, "Son", "Song of Songs", "Song of Songs", "Song of Solomon", "Poetry"},
                    Forms{27, "Dan", "Daniel", "Daniel", "Daniel", "Major Prophets"},
                    Forms{39, "Mal", "Malachi", "Malachi", "Malachi", "Minor Prophets"},
                    Forms{41, "Mak", "Mark", "Mark", "Mark", "Gospels"},
                    Forms{44, "Act", "Acts", "Acts", "Acts", "Church History"},
                    Forms{62, "1Jn", "1 John", "1 John", "1 John", "Epistles"},
                    Forms{66, "Rev", "Revelation", "Revelation", "Revelation", "Prophecy"}));

// Every world's abbreviation, long name and display name, as the game has always shown them: the
// tables' member names may change, what the player reads may not.
struct Shown {
    const char* abbreviation;
    const char* longName;
    const char* displayName;
};
// A row's position is its world number, so the order matters as much as the text; the trailing
// numbers only help the reader, and the compiler does not check them.
constexpr Shown SHOWN[] = {
    {"Int", "Introduction", "Introduction"},  // 0
    {"Gen", "Genesis", "Genesis"},  // 1
    {"Exo", "Exodus", "Exodus"},  // 2
    {"Lev", "Leviticus", "Leviticus"},  // 3
    {"Num", "Numbers", "Numbers"},  // 4
    {"Deu", "Deuteronomy", "Deuteronomy"},  // 5
    {"Jos", "Joshua", "Joshua"},  // 6
    {"Jug", "Judges", "Judges"},  // 7
    {"Rut", "Ruth", "Ruth"},  // 8
    {"1Sa", "1 Samuel", "1 Samuel"},  // 9
    {"2Sa", "2 Samuel", "2 Samuel"},  // 10
    {"1Ki", "1 Kings", "1 Kings"},  // 11
    {"2Ki", "2 Kings", "2 Kings"},  // 12
    {"1Ch", "1 Chronicles", "1 Chronicles"},  // 13
    {"2Ch", "2 Chronicles", "2 Chronicles"},  // 14
    {"Ezr", "Ezra", "Ezra"},  // 15
    {"Neh", "Nehemiah", "Nehemiah"},  // 16
    {"Est", "Esther", "Esther"},  // 17
    {"Job", "Job", "Job"},  // 18
    {"Psm", "Psalms", "Psalms"},  // 19
    {"Pro", "Proverbs", "Proverbs"},  // 20
    {"Ecc", "Ecclesiastes", "Ecclesiastes"},  // 21
    {"Son", "Song of Songs", "Song of Songs"},  // 22
    {"Isa", "Isaiah", "Isaiah"},  // 23
    {"Jer", "Jeremiah", "Jeremiah"},  // 24
    {"Lam", "Lamentations", "Lamentations"},  // 25
    {"Eze", "Ezekiel", "Ezekiel"},  // 26
    {"Dan", "Daniel", "Daniel"},  // 27
    {"Hos", "Hosea", "Hosea"},  // 28
    {"Joe", "Joel", "Joel"},  // 29
    {"Amo", "Amos", "Amos"},  // 30
    {"Oba", "Obadiah", "Obadiah"},  // 31
    {"Jon", "Jonah", "Jonah"},  // 32
    {"Mic", "Micah", "Micah"},  // 33
    {"Nah", "Nahum", "Nahum"},  // 34
    {"Hab", "Habakkuk", "Habakkuk"},  // 35
    {"Zep", "Zephaniah", "Zephaniah"},  // 36
    {"Hag", "Haggai", "Haggai"},  // 37
    {"Zec", "Zechariah", "Zechariah"},  // 38
    {"Mal", "Malachi", "Malachi"},  // 39
    {"Mat", "Matthew", "Matthew"},  // 40
    {"Mak", "Mark", "Mark"},  // 41
    {"Luk", "Luke", "Luke"},  // 42
    {"Jhn", "John", "John"},  // 43
    {"Act", "Acts", "Acts"},  // 44
    {"Rom", "Romans", "Romans"},  // 45
    {"1Co", "1 Corinthians", "1 Corinthians"},  // 46
    {"2Co", "2 Corinthians", "2 Corinthians"},  // 47
    {"Gal", "Galatians", "Galatians"},  // 48
    {"Eph", "Ephesians", "Ephesians"},  // 49
    {"Phl", "Philippians", "Philippians"},  // 50
    {"Col", "Colossians", "Colossians"},  // 51
    {"1Ts", "1 Thessalonians", "1 Thessalonians"},  // 52
    {"2Ts", "2 Thessalonians", "2 Thessalonians"},  // 53
    {"1Ti", "1 Timothy", "1 Timothy"},  // 54
    {"2Ti", "2 Timothy", "2 Timothy"},  // 55
    {"Tit", "Titus", "Titus"},  // 56
    {"Phm", "Philemon", "Philemon"},  // 57
    {"Heb", "Hebrews", "Hebrews"},  // 58
    {"Jas", "James", "James"},  // 59
    {"1Pe", "1 Peter", "1 Peter"},  // 60
    {"2Pe", "2 Peter", "2 Peter"},  // 61
    {"1Jn", "1 John", "1 John"},  // 62
    {"2Jn", "2 John", "2 John"},  // 63
    {"3Jn", "3 John", "3 John"},  // 64
    {"Jud", "Jude", "Jude"},  // 65
    {"Rev", "Revelation", "Revelation"},  // 66
};

TEST(BookTables, EveryWorldShowsTheNamesItAlwaysShowed) {
    // Must come before the loop and must be an assertion that stops the test: with fewer rows than
    // BOOK_COUNT, the loop would read past the end of SHOWN.
    ASSERT_EQ(std::size(SHOWN), static_cast<size_t>(BOOK_COUNT));
    for (int32_t world = 0; world < BOOK_COUNT; ++world) {
        const Shown& shown = SHOWN[world];
        EXPECT_EQ(BookAbbreviation(world), shown.abbreviation) << "world " << world;
        EXPECT_EQ(BookLongName(world), shown.longName) << "world " << world;
        EXPECT_EQ(Book::DisplayName(world), shown.displayName) << "world " << world;
    }
}

TEST(BookTables, EveryWorldHasDistinctFormsThatParseBack) {
    // A set drops duplicates, so after the loop its size equals the number of worlds only if no
    // two worlds share a form.
    std::set<std::string> abbreviations, longNames, displayNames;
    for (int32_t world = 0; world < BOOK_COUNT; ++world) {
        abbreviations.insert(std::string(BookAbbreviation(world)));
        longNames.insert(BookLongName(world));
        displayNames.insert(std::string(Book::names[world]));
        // The round trip from number to abbreviation and back. If two worlds had the same
        // abbreviation, at least one of them would come back as the other's number.
        EXPECT_EQ(BibleParser::GetBookID(BookAbbreviation(world)), world);
        EXPECT_EQ(static_cast<int32_t>(static_cast<BookAbbrv>(world)), world);
    }
    // The literal 67, rather than BOOK_COUNT, makes a change to that constant fail here too.
    EXPECT_EQ(abbreviations.size(), 67u);
    EXPECT_EQ(longNames.size(), 67u);
    EXPECT_EQ(displayNames.size(), 67u);
    // Ties enumerators to their numbers by name, so that inserting or reordering entries in either
    // enum cannot shift these two unnoticed.
    EXPECT_EQ(static_cast<int32_t>(BookAbbrv::B_Rev), 66);
    EXPECT_EQ(static_cast<int32_t>(BookNames::B_Song_of_Songs), 22);
    // One past the last world and one below the first: a number outside the table gives an empty
    // name.
    EXPECT_EQ(BookAbbreviation(67), "");
    EXPECT_EQ(BookLongName(-1), "");
}

TEST(BookTables, DivisionsCoverTheWorldsInOrder) {
    // The sizes must add up to the 67 worlds, or some world would have no division or a division
    // would run past the last one.
    EXPECT_EQ(std::accumulate(BookMakerEx::divisions.begin(), BookMakerEx::divisions.end(), 0), 67);
    EXPECT_EQ(BookMakerEx::divisions, (std::array<int32_t, 10>{1, 5, 12, 5, 5, 12, 4, 1, 21, 1}));
    // Worlds 5 and 6 sit on either side of a boundary: sizes 1 and 5 cover worlds 0 to 5, so 6
    // opens division 2. The first eight sizes add up to 45, which makes world 45 the first of
    // division 8. World 67 is beyond the total and gives -1.
    EXPECT_EQ(BookMakerEx::DivisionOf(5), 1);
    EXPECT_EQ(BookMakerEx::DivisionOf(6), 2);
    EXPECT_EQ(BookMakerEx::DivisionOf(45), 8);
    EXPECT_EQ(BookMakerEx::DivisionOf(67), -1);
}

}  // namespace
