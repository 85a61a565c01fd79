/*
 * Follows the verse of the day from calendar date to day number, to an entry in a list of 366
 * references, to the level that holds the verse. Date arithmetic and reference parsing are tested
 * without a pack. The lookups run on a pack generated from the reference list itself, so that each
 * day has its verse, and the last test shows what a smaller or missing pack gives.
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

TEST(VerseOfTheDay, NumbersDaysAsInALeapYear) {
    struct Case {
        Date date;
        int32_t day;
    };
    // Days count from 0 with February always taken as 29 days long. 1 March is therefore 31 + 29 =
    // 60 in each year, and 59 is used by 29 February alone. A date that doesn't exist gives -1.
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
    // Only the full form of four, two and two digits joined by dashes is accepted, with nothing
    // after it, and the date must exist. Year 0000 is refused as well.
    for (const char* bad : {"2027-02-29", "2026-1-05", "26-12-24", "2026/12/24", "", "abcd-ef-gh",
                            "2026-12-24x", "0000-01-01"}) {
        EXPECT_FALSE(VerseOfTheDay::ParseDate(bad)) << bad;
    }
    EXPECT_EQ(VerseOfTheDay::FromDays(0), (Date{1970, 1, 1}));
    EXPECT_EQ(VerseOfTheDay::FromDays(20811), (Date{2026, 12, 24}));
    // Days before 1970 are negative and still give the right date.
    EXPECT_EQ(VerseOfTheDay::FromDays(-1), (Date{1969, 12, 31}));
}

TEST(DailyVerses, Are366DistinctReferencesOfTheText) {
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
    for (std::string_view reference : DailyVerses::References()) {
        int32_t world = 0, chapter = 0, verse = 0;
        ASSERT_TRUE(DailyVerses::Parse(reference, world, chapter, verse)) << reference;
        // insert reports false for a triple already present, so a duplicate is named at once
        // instead of only lowering the count below.
        EXPECT_TRUE(seen.insert({world, chapter, verse}).second) << reference << " twice";
    }
    EXPECT_EQ(seen.size(), 366u);
    int32_t world = 0, chapter = 0, verse = 0;
    // A reference needs a known book, a chapter and a verse; leaving out any one of them makes
    // Parse fail.
    EXPECT_FALSE(DailyVerses::Parse("Xyz1:1", world, chapter, verse));
    EXPECT_FALSE(DailyVerses::Parse("Ge1", world, chapter, verse));
    EXPECT_FALSE(DailyVerses::Parse("1:1", world, chapter, verse));
}

// A pack whose text holds every verse of the day (in canonical order, with words of our own).
class VerseOfTheDayPack : public testing::Test {
  protected:
    // Building a pack of 366 verses once serves the whole suite. The references are sorted by
    // world, chapter and verse first, because their own order is by day and not by place in the
    // text.
    static void SetUpTestSuite() {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> verses;
        for (std::string_view reference : DailyVerses::References()) {
            int32_t world = 0, chapter = 0, verse = 0;
            DailyVerses::Parse(reference, world, chapter, verse);
            verses.emplace_back(world, chapter, verse);
        }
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
        pack->Use();
    }
    static std::string_view KjvBookName(int32_t world);
    // Static, since the suite's set-up and tear-down run without a test object.
    static inline FixturePack* pack = nullptr;
};

// Finds the book's short name by searching the references for one in the same world, so no
// separate table of names is needed. An unknown world gives an empty view.
std::string_view VerseOfTheDayPack::KjvBookName(int32_t world) {
    for (std::string_view reference : DailyVerses::References()) {
        int32_t w = 0, c = 0, v = 0;
        DailyVerses::Parse(reference, w, c, v);
        // The search for a digit starts at index 1, so a book name that begins with a number keeps
        // it: "1Sa3:4" is cut before the 3 and gives "1Sa", and "Ge1:1" gives "Ge".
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
    // The year plays no part in the choice: 24 December has the same day number in both years.
    EXPECT_EQ(VerseOfTheDay::Reference(*first), VerseOfTheDay::Reference(*nextYear));
    EXPECT_EQ(VerseOfTheDay::Reference(*VerseOfTheDay::ForDate({2027, 1, 1})), "Genesis 1:1");
    EXPECT_EQ(VerseOfTheDay::Reference(*VerseOfTheDay::ForDate({2027, 12, 25})), "Luke 2:11");
    EXPECT_FALSE(VerseOfTheDay::ForDate({2027, 2, 29}));
}

TEST_F(VerseOfTheDayPack, ConsecutiveDatesNeverRepeatWithinAYear) {
    // From two starts: one whose 365 days cross a 29 February, one that does not.
    for (int64_t start : {int64_t{20811} /* 2026-12-24 */, int64_t{21000} /* 2027-07-01 */}) {
        std::set<std::string> seen;
        // Each run takes 365 of the 366 day numbers. The one from 2027-07-01 ends on 2028-06-29
        // and so includes number 59; the one from 2026-12-24 ends on 2027-12-23 and skips it.
        for (int64_t d = start; d < start + 365; ++d) {
            const auto verse = VerseOfTheDay::ForDate(VerseOfTheDay::FromDays(d));
            ASSERT_TRUE(verse) << d;
            seen.insert(VerseOfTheDay::Reference(*verse));
        }
        EXPECT_EQ(seen.size(), 365u) << start;
    }
}

TEST_F(VerseOfTheDayPack, EachVerseNamesTheLevelThatHoldsIt) {
    const auto verse = VerseOfTheDay::ForDate({2027, 12, 25});
    ASSERT_TRUE(verse);
    // 25 December gives Luke 2:11. Luke is world 42, and chapter 2 is subworld 1 because subworlds
    // count from 0.
    EXPECT_EQ(verse->world, 42);
    EXPECT_EQ(verse->subWorld, 1);
    const auto level = Zenivo::Utils::Load(verse->world, verse->subWorld, verse->level);
    ASSERT_TRUE(level);
    // The verse number counts from 1 as printed and the level's id from 0, so verse 11 has id 10.
    EXPECT_EQ(level->firstVerseID, verse->verse - 1);
    EXPECT_EQ(verse->text, "Words of the verse for this day.");
}

TEST(VerseOfTheDay, APackWithoutTheListHasNoVerse) {
    FixturePack::Sample().Use();
    // The sample text holds a few of the verses: the list is shorter but still answers.
    EXPECT_TRUE(VerseOfTheDay::ForDate({2027, 1, 1}));
    // The call above has already read a list from the sample, so this also shows that the list is
    // not kept once the pack changes.
    engine::Resources::SetPackFile("/nonexistent/velmora.pack");
    EXPECT_FALSE(VerseOfTheDay::ForDate({2027, 1, 1}));
}

}  // namespace
