/*
 * Checks the path from a date, through its day number or feast, to a verse and the level that
 * holds it. The plain tests come first and need no text: day numbers, date parsing, Easter and
 * Advent, and the references of DailyVerses. CalendarVerses spreads those references into single
 * verses, and the VerseOfTheDayPack fixture writes them into one pack shared by its tests. ForDate
 * answers from the pack selected last, so a test has to select its pack before it asks for a
 * verse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/Utils.h"
#include "content/VerseOfTheDay.h"
#include "engine/storage/Resources.h"
#include "tests/support/FixturePack.h"
#include "tools/levels/DailyVerses.h"

namespace {

using Date = VerseOfTheDay::Date;

// Number 59 is kept for 29 February in all years, so 1 March is 60 whether or not the year has
// that day, and a later date keeps its number from year to year. For 25 December the months before
// it give 335 and the day adds 24, which makes 359.
TEST(VerseOfTheDay, NumbersDaysAsInALeapYear) {
    struct Case {
        Date date;
        int32_t day;
    };
    for (const Case& c : {Case{{2027, 1, 1}, 0}, Case{{2027, 2, 28}, 58}, Case{{2028, 2, 29}, 59},
                          Case{{2027, 3, 1}, 60}, Case{{2028, 3, 1}, 60}, Case{{2027, 12, 25}, 359},
                          Case{{2027, 12, 31}, 365},
                          // no such dates
                          Case{{2027, 2, 29}, -1}, Case{{2027, 13, 1}, -1}, Case{{2027, 4, 31}, -1},
                          Case{{2027, 0, 10}, -1}, Case{{2027, 1, 0}, -1}}) {
        EXPECT_EQ(VerseOfTheDay::DayOfYear(c.date), c.day)
            << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

TEST(VerseOfTheDay, ParsesDatesAndCountsDaysFromTheEpoch) {
    EXPECT_EQ(VerseOfTheDay::ParseDate("2026-12-24"), (Date{2026, 12, 24}));
    EXPECT_EQ(VerseOfTheDay::ParseDate("2028-02-29"), (Date{2028, 2, 29}));
    // In turn: a day the year lacks, a one-digit month, a two-digit year, wrong separators,
    // nothing at all, letters, a trailing character and the year zero.
    for (const char* bad : {"2027-02-29", "2026-1-05", "26-12-24", "2026/12/24", "", "abcd-ef-gh",
                            "2026-12-24x", "0000-01-01"}) {
        EXPECT_FALSE(VerseOfTheDay::ParseDate(bad)) << bad;
    }
    EXPECT_EQ(VerseOfTheDay::FromDays(0), (Date{1970, 1, 1}));
    // The 56 years from 1970 give 20440 days plus 14 leap days, and 24 December lies 357 days into
    // 2026: 20811.
    EXPECT_EQ(VerseOfTheDay::FromDays(20811), (Date{2026, 12, 24}));
    EXPECT_EQ(VerseOfTheDay::FromDays(-1), (Date{1969, 12, 31}));
}

TEST(VerseOfTheDay, PlacesEasterAndAdventByTheWesternCalendar) {
    struct Case {
        int32_t year;
        Date easter;
        Date advent;
    };
    // The table includes the edges of both ranges: Easter on 23 March (1913, 2008, 2160) and on 25
    // April (1943, 2038), Advent on 27 November (2011, 2022) and on 3 December (1961, 2000, 2023).
    // 1900 and 2100 are century years without a leap day, 2000 is one with it.
    for (const Case& c : {
             Case{1900, {1900, 4, 15}, {1900, 12, 2}}, Case{1913, {1913, 3, 23}, {1913, 11, 30}},
             Case{1943, {1943, 4, 25}, {1943, 11, 28}}, Case{1961, {1961, 4, 2}, {1961, 12, 3}},
             Case{2000, {2000, 4, 23}, {2000, 12, 3}}, Case{2008, {2008, 3, 23}, {2008, 11, 30}},
             Case{2011, {2011, 4, 24}, {2011, 11, 27}}, Case{2019, {2019, 4, 21}, {2019, 12, 1}},
             Case{2022, {2022, 4, 17}, {2022, 11, 27}}, Case{2023, {2023, 4, 9}, {2023, 12, 3}},
             Case{2024, {2024, 3, 31}, {2024, 12, 1}}, Case{2025, {2025, 4, 20}, {2025, 11, 30}},
             Case{2027, {2027, 3, 28}, {2027, 11, 28}}, Case{2038, {2038, 4, 25}, {2038, 11, 28}},
             Case{2100, {2100, 3, 28}, {2100, 11, 28}}, Case{2160, {2160, 3, 23}, {2160, 11, 30}},
             Case{2199, {2199, 4, 14}, {2199, 12, 1}},
         }) {
        EXPECT_EQ(VerseOfTheDay::Easter(c.year), c.easter) << c.year;
        EXPECT_EQ(VerseOfTheDay::AdventSunday(c.year), c.advent) << c.year;
    }
    // The outer values are 1 January 1900 and 26 December 2199, close to the ends of the span the
    // repeat test walks.
    for (int64_t days : {int64_t{-25567}, int64_t{0}, int64_t{20811}, int64_t{84000}}) {
        EXPECT_EQ(VerseOfTheDay::DaysOf(VerseOfTheDay::FromDays(days)), days);
    }
}

// Every verse the calendar names, each passage's verses one by one.
std::vector<std::tuple<int32_t, int32_t, int32_t>> CalendarVerses() {
    std::vector<std::string_view> references(DailyVerses::References().begin(),
                                             DailyVerses::References().end());
    for (const DailyVerses::Feast& feast : DailyVerses::Feasts())
        references.push_back(feast.reference);
    std::vector<std::tuple<int32_t, int32_t, int32_t>> verses;
    for (std::string_view reference : references) {
        int32_t world = 0, chapter = 0, verse = 0, last = 0;
        EXPECT_TRUE(DailyVerses::Parse(reference, world, chapter, verse, last)) << reference;
        // The last verse is included: "Num6:24-26" gives 24, 25 and 26. A single verse needs last
        // equal to verse, or it would drop out here.
        for (int32_t v = verse; v <= last; ++v) verses.emplace_back(world, chapter, v);
    }
    return verses;
}

TEST(DailyVerses, NameDistinctVersesOfTheText) {
    const auto verses = CalendarVerses();
    const std::set<std::tuple<int32_t, int32_t, int32_t>> seen(verses.begin(), verses.end());
    // Passages are compared verse by verse, so two that merely overlap fail too, as does a feast
    // that shares a verse with the daily list.
    EXPECT_EQ(seen.size(), verses.size()) << "a verse is named twice";
    // One reference for each day number from 0 to 365.
    EXPECT_EQ(DailyVerses::References().size(), 366u);
    int32_t world = 0, chapter = 0, verse = 0, last = 0;
    EXPECT_TRUE(DailyVerses::Parse("Num6:24-26", world, chapter, verse, last));
    EXPECT_EQ(std::make_tuple(world, chapter, verse, last), std::make_tuple(4, 6, 24, 26));
    // An unknown book, a missing verse, a missing book, a range that runs backwards, a range of
    // four verses (three are accepted above) and a range without an end.
    for (const char* bad : {"Xyz1:1", "Ge1", "1:1", "Ge1:3-2", "Ge1:1-4", "Ge1:1-"}) {
        EXPECT_FALSE(DailyVerses::Parse(bad, world, chapter, verse, last)) << bad;
    }
}

// A pack whose text holds every verse of the day (in canonical order, with words of our own).
class VerseOfTheDayPack : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> verses = CalendarVerses();
        // Tuples compare by book, then chapter, then verse, which puts the feast verses in among
        // the daily ones.
        std::sort(verses.begin(), verses.end());
        std::vector<std::string> lines;
        for (const auto& [world, chapter, verse] : verses) {
            lines.push_back(std::string(KjvBookName(world)) + std::to_string(chapter) + ":" +
                            std::to_string(verse) + " Words of the verse for this day.");
        }
        pack = new FixturePack(lines);
    }
    static void TearDownTestSuite() {
        delete pack;
        pack = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(pack->Ok()) << pack->Error();
        // Selected again before each test, because the pack in use is shared by the whole program
        // and other tests change it.
        pack->Use();
    }
    static std::string_view KjvBookName(int32_t world);
    static inline FixturePack* pack = nullptr;
};

std::string_view VerseOfTheDayPack::KjvBookName(int32_t world) {
    for (std::string_view reference : DailyVerses::References()) {
        int32_t w = 0, c = 0, v = 0;
        DailyVerses::Parse(reference, w, c, v);
        // The search for the first digit starts at position 1, so a book name that itself begins
        // with a digit stays whole. "Num6:24-26" gives "Num".
        if (w == world) return reference.substr(0, reference.find_first_of("0123456789", 1));
    }
    return {};
}

TEST_F(VerseOfTheDayPack, TheSameDateGivesTheSameVerse) {
    const auto first = VerseOfTheDay::ForDate({2026, 12, 24});
    const auto again = VerseOfTheDay::ForDate({2026, 12, 24});
    const auto nextYear = VerseOfTheDay::ForDate({2027, 12, 24});
    ASSERT_TRUE(first && again && nextYear);
    EXPECT_EQ(VerseOfTheDay::Reference(*first), VerseOfTheDay::Reference(*again));
    // Holds because 24 December is a Sunday in neither year; in a year where it is the fourth
    // Sunday of Advent, the feast would decide.
    EXPECT_EQ(VerseOfTheDay::Reference(*first), VerseOfTheDay::Reference(*nextYear));
    EXPECT_EQ(VerseOfTheDay::Reference(*VerseOfTheDay::ForDate({2027, 1, 1})),
              "Lamentations 3:22-23");
    EXPECT_EQ(VerseOfTheDay::Reference(*VerseOfTheDay::ForDate({2027, 12, 25})), "Luke 2:11");
    EXPECT_FALSE(VerseOfTheDay::ForDate({2027, 2, 29}));
}

TEST_F(VerseOfTheDayPack, NoVerseRepeatsWithinACalendarYear) {
    for (int32_t year = 1900; year <= 2199; ++year) {
        std::set<std::string> seen;
        const int64_t first = VerseOfTheDay::DaysOf({year, 1, 1});
        const int64_t end = VerseOfTheDay::DaysOf({year + 1, 1, 1});
        for (int64_t d = first; d < end; ++d) {
            const auto verse = VerseOfTheDay::ForDate(VerseOfTheDay::FromDays(d));
            ASSERT_TRUE(verse) << d;
            seen.insert(VerseOfTheDay::Reference(*verse));
        }
        // A set drops repeats, so its size equals the number of days only if no two days share a
        // reference, feasts included.
        ASSERT_EQ(seen.size(), static_cast<size_t>(end - first)) << year;
    }
}

TEST_F(VerseOfTheDayPack, FeastsFollowTheYear) {
    struct Case {
        Date date;
        const char* feast;
        const char* reference;
    };
    // The movable days of 2027 count from Easter on 28 March: Palm Sunday 7 days before, Good
    // Friday 2 before, Ascension 39 after, Pentecost 49 after. The fourth Sunday of Advent is 21
    // days after the first. A null reference leaves the verse unchecked.
    for (const Case& c : {
             Case{{2027, 3, 28}, "Easter Sunday", "Matthew 28:6"},
             Case{{2028, 4, 16}, "Easter Sunday", "Matthew 28:6"},
             Case{{2027, 3, 26}, "Good Friday", "Isaiah 53:5"},
             Case{{2027, 3, 21}, "Palm Sunday", "Matthew 21:9"},
             Case{{2027, 5, 6}, "Ascension Day", "Acts 1:9"},
             Case{{2027, 5, 16}, "Pentecost", "Acts 2:4"},
             Case{{2027, 11, 28}, "First Sunday of Advent", "Isaiah 40:3"},
             Case{{2027, 12, 19}, "Fourth Sunday of Advent", "Luke 1:38"},
             Case{{2027, 12, 25}, "", "Luke 2:11"},
             Case{{2028, 1, 1}, "", "Lamentations 3:22-23"},
             // 28 March 2027 is Easter; in 2028 it is an ordinary day
             Case{{2028, 3, 28}, "", nullptr},
         }) {
        const auto verse = VerseOfTheDay::ForDate(c.date);
        ASSERT_TRUE(verse);
        EXPECT_EQ(verse->feast, c.feast) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        if (c.reference) {
            EXPECT_EQ(VerseOfTheDay::Reference(*verse), c.reference) << c.feast;
        }
    }
}

TEST_F(VerseOfTheDayPack, EachVerseNamesTheLevelThatHoldsIt) {
    const auto verse = VerseOfTheDay::ForDate({2027, 12, 25});
    ASSERT_TRUE(verse);
    EXPECT_EQ(verse->world, 42);
    // Books count from 1 but chapters from 0 here, so Luke 2 is world 42, subWorld 1.
    EXPECT_EQ(verse->subWorld, 1);
    const auto level = Zenivo::Utils::Load(verse->world, verse->subWorld, verse->level);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->firstVerseID, verse->verse - 1);
    EXPECT_EQ(verse->text, "Words of the verse for this day.");
}

TEST(VerseOfTheDay, APackWithoutTheListHasNoVerse) {
    FixturePack::Sample().Use();
    // The sample text holds a few of the verses: the list is shorter but still answers.
    EXPECT_TRUE(VerseOfTheDay::ForDate({2027, 1, 1}));
    // With no pack to read, even a valid date gives no verse. The path is not set back here, so a
    // later test that needs text must select its own pack.
    engine::Resources::SetPackFile("/nonexistent/velmora.pack");
    EXPECT_FALSE(VerseOfTheDay::ForDate({2027, 1, 1}));
}

}  // namespace
