/*
 * Checks that the separate tables of book names, indexed by world number, agree with one another,
 * with the enums and with the parser. A sample of worlds is compared form by form, and then a loop
 * over every world looks for duplicates and parses each abbreviation back to its number. The last
 * test checks how consecutive worlds are grouped into divisions.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

#include "content/BibleParser.h"
#include "content/BookAbbrv.h"
#include "content/BookMakerEx.h"
#include "content/BookNames.h"
#include "menus/Book.h"

namespace {

// One world with the text expected from each table. The forms are kept apart because they can
// differ: world 19 is Psalms in two tables and Psalm in BookMakerEx, and world 22 is Song of Songs
// or Song of Solomon.
struct Forms {
    int32_t world;
    const char* abbreviation;
    const char* longName;
    const char* displayName;
    const char* builderName;
    const char* division;
};

// Names the world in a failure message in place of the raw bytes of the struct.
void PrintTo(const Forms& f, std::ostream* os) {
    *os << "world " << f.world;
}

class NameForms : public testing::TestWithParam<Forms> {};

TEST_P(NameForms, OfWorld) {
    const Forms& f = GetParam();
    EXPECT_EQ(BookAbbreviation(f.world), f.abbreviation);
    // This form is the abbreviation with an underscore in front, as in the enum's names.
    EXPECT_EQ(BookAbbrvName(f.world), std::string("_") + f.abbreviation);
    EXPECT_EQ(BookLongName(f.world), f.longName);
    EXPECT_EQ(Book::names[f.world], f.displayName);
    EXPECT_EQ(BookMakerEx::names[f.world], f.builderName);
    EXPECT_EQ(BookMakerEx::divisionNames[BookMakerEx::DivisionOf(f.world)], f.division);
}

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

TEST(BookTables, EveryWorldHasDistinctFormsThatParseBack) {
    std::set<std::string> abbreviations, longNames, displayNames;
    for (int32_t world = 0; world < BOOK_COUNT; ++world) {
        abbreviations.insert(std::string(BookAbbreviation(world)));
        longNames.insert(BookLongName(world));
        displayNames.insert(std::string(Book::names[world]));
        EXPECT_EQ(BibleParser::GetBookID(BookAbbreviation(world)), world);
        EXPECT_EQ(static_cast<int32_t>(static_cast<BookAbbrv>(world)), world);
    }
    // A set drops duplicates, so 67 entries from 67 worlds means that no two worlds share a name.
    EXPECT_EQ(abbreviations.size(), 67u);
    EXPECT_EQ(longNames.size(), 67u);
    EXPECT_EQ(displayNames.size(), 67u);
    EXPECT_EQ(static_cast<int32_t>(BookAbbrv::_Rev), 66);
    EXPECT_EQ(static_cast<int32_t>(BookNames::_Song_of_Songs), 22);
    // World numbers run from 0 to 66, and a number outside them gives an empty text.
    EXPECT_EQ(BookAbbreviation(67), "");
    EXPECT_EQ(BookLongName(-1), "");
}

TEST(BookTables, DivisionsCoverTheWorldsInOrder) {
    EXPECT_EQ(std::accumulate(BookMakerEx::divisions.begin(), BookMakerEx::divisions.end(), 0), 67);
    // Each entry is the number of worlds in a division, so changing one moves every later
    // division.
    EXPECT_EQ(BookMakerEx::divisions, (std::array<int32_t, 10>{1, 5, 12, 5, 5, 12, 4, 1, 21, 1}));
    // The sizes 1, 5 and 12 place world 0 in division 0, worlds 1 to 5 in division 1 and worlds 6
    // to 17 in division 2. The first eight sizes add up to 45, so world 45 opens division 8, and
    // 67 lies past the last one.
    EXPECT_EQ(BookMakerEx::DivisionOf(5), 1);
    EXPECT_EQ(BookMakerEx::DivisionOf(6), 2);
    EXPECT_EQ(BookMakerEx::DivisionOf(45), 8);
    EXPECT_EQ(BookMakerEx::DivisionOf(67), -1);
}

}  // namespace
