// The milestones, earned once each at their thresholds, fed by counters.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "progress/Milestones.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/PrefsFixture.h"

namespace {

using MilestonesTest = PrefsFixture;
using Counters = Milestones::Counters;

// Reduces what Update returns to a set of ids, so the tests do not depend on the order in which
// milestones are reported.
std::set<std::string> Ids(const std::vector<const Milestones::Milestone*>& list) {
    std::set<std::string> ids;
    for (const auto* m : list) ids.insert(m->id);
    return ids;
}

TEST(MilestonesList, HoldsEveryBookDivisionModeRunAndCount) {
    const auto& all = Milestones::All();
    std::set<std::string> ids;
    for (const auto& m : all) {
        // The stored record names a milestone by its id alone, so two with one id could not be
        // told apart there.
        EXPECT_TRUE(ids.insert(m.id).second) << "one id twice: " << m.id;
        EXPECT_FALSE(m.title.empty()) << m.id;
    }
    // Books, divisions, Bible modes, runs, word counts, extra-word counts and the full month: 89
    // in all. A milestone added to the list must be added to this sum.
    EXPECT_EQ(all.size(), 66u + 9 + 4 + 4 + 3 + 2 + 1);
    for (const char* id : {"book_1", "book_66", "division_1", "division_9", "bible_0", "bible_3",
                           "run_7", "run_365", "words_10000", "extras_1000", "month_full"}) {
        EXPECT_TRUE(ids.contains(id)) << id;
    }
    EXPECT_EQ(Milestones::Find("book_1")->title, "Genesis");
    EXPECT_EQ(Milestones::Find("words_10000")->title, "10,000 words");
    EXPECT_EQ(Milestones::Find("division_6")->title, "Gospels");
}

TEST_F(MilestonesTest, EachIsEarnedOnceAtItsThreshold) {
    struct Step {
        const char* what;
        void (*feed)(Counters&);
        std::set<std::string> earned;
    };
    // One set of counters passes through all the steps, so their order matters: each step changes
    // only its own fields and expects only what is newly earned. The jump from 100 words to 10,000
    // crosses two thresholds, and one Update reports both.
    Counters c;
    const Step steps[] = {
        {"99 words", [](Counters& k) { k.wordsFound = 99; }, {}},
        {"100 words", [](Counters& k) { k.wordsFound = 100; }, {"words_100"}},
        {"still 100", [](Counters& k) { k.wordsFound = 100; }, {}},
        {"10,000 words at once", [](Counters& k) { k.wordsFound = 10000; },
         {"words_1000", "words_10000"}},
        {"extra words", [](Counters& k) { k.extraWords = 1000; }, {"extras_100", "extras_1000"}},
        {"a run of 29", [](Counters& k) { k.longestRun = 29; }, {"run_7"}},
        {"a run of 30", [](Counters& k) { k.longestRun = 30; }, {"run_30"}},
        {"a month short by a day", [](Counters& k) {
             // The month needs every day: 30 of 31 earns nothing, and the next step only raises
             // the done days to 31.
             k.monthDays = 31;
             k.monthDone = 30;
         }, {}},
        {"a full month", [](Counters& k) { k.monthDone = 31; }, {"month_full"}},
    };
    for (const Step& s : steps) {
        s.feed(c);
        EXPECT_EQ(Ids(Milestones::Update(c, 20000)), s.earned) << s.what;
    }
    EXPECT_EQ(Milestones::EarnedDay(*Milestones::Find("words_100")), 20000);
    // The day is -1 for a milestone not yet earned; the longest run fed above was 30, short of
    // 100.
    EXPECT_EQ(Milestones::EarnedDay(*Milestones::Find("run_100")), -1);
    // Three for words, two for extra words, runs of 7 and 30, and the full month.
    EXPECT_EQ(Milestones::EarnedCount(), 8);
}

TEST_F(MilestonesTest, BooksDivisionsAndTheBibleByMode) {
    // Totals start at 0, and a book with 0 done of 0 must not pass for a finished one.
    Counters c;
    // Nothing gathered about books: none judged.
    EXPECT_TRUE(Milestones::Update(c, 1).empty());
    // The Law: Genesis to Deuteronomy (worlds 1-5).
    for (int32_t w = 1; w <= 5; ++w) c.bookTotal[static_cast<size_t>(w)] = 100;
    c.bookDone[1] = 99;
    EXPECT_TRUE(Milestones::Update(c, 2).empty());
    EXPECT_EQ(Milestones::ProgressOf(*Milestones::Find("book_1"), c).done, 99);
    c.bookDone[1] = 100;
    EXPECT_EQ(Ids(Milestones::Update(c, 3)), (std::set<std::string>{"book_1"}));
    for (int32_t w = 2; w <= 4; ++w) c.bookDone[static_cast<size_t>(w)] = 100;
    // A division counts whole books. Books 2 to 4 are full in the counters but no Update has seen
    // them yet, so the 4 comes from the counters and not from the earned record.
    EXPECT_EQ(Milestones::ProgressOf(*Milestones::Find("division_1"), c).done, 4);
    EXPECT_EQ(Milestones::ProgressOf(*Milestones::Find("division_1"), c).target, 5);
    // The fifth book completes the division as well, so the next Update reports both together;
    // book_1, earned on day 3, is not repeated.
    c.bookDone[5] = 100;
    EXPECT_EQ(Ids(Milestones::Update(c, 4)),
              (std::set<std::string>{"book_2", "book_3", "book_4", "book_5", "division_1"}));
    // The Bible in the book mode: 66 books of 66.
    c.modeTotal[2] = 66;
    // Only index 2 is given a total; the other modes stay at 0 of 0, so their Bible milestones are
    // not earned.
    c.modeDone[2] = 65;
    EXPECT_TRUE(Milestones::Update(c, 5).empty());
    c.modeDone[2] = 66;
    EXPECT_EQ(Ids(Milestones::Update(c, 6)), (std::set<std::string>{"bible_2"}));
    // The later updates on days 4 to 6 leave the first day in place.
    EXPECT_EQ(Milestones::EarnedDay(*Milestones::Find("book_1")), 3);
}

TEST_F(MilestonesTest, ListenersHearEachOnceAndADamagedRecordKeepsWhatItCan) {
    std::vector<std::string> heard;
    const int id = Milestones::AddListener([&](const Milestones::Milestone& m) {
        heard.push_back(m.id);
    });
    Counters c;
    c.wordsFound = 100;
    Milestones::Update(c, 10);
    // The same counters on a later day: nothing new is earned, so the listener is not called
    // again.
    Milestones::Update(c, 11);
    // The listener holds a reference to the local list. Once it is removed, words_1000 is still
    // earned below but not heard.
    Milestones::RemoveListener(id);
    c.wordsFound = 1000;
    Milestones::Update(c, 12);
    EXPECT_EQ(heard, std::vector<std::string>{"words_100"});

    // Replaces the record with entries of the form id:day. One has no day, one has a day that is
    // not a number and one names an unknown milestone, which leaves words_100 and words_1000.
    SecurePrefs::SetString(Milestones::KEY, "words_100:10|nonsense|run_7:x|gone_1:4|words_1000:12");
    const auto earned = Milestones::Earned();
    EXPECT_EQ(earned.size(), 2u);
    EXPECT_EQ(earned.at("words_1000"), 12);
    EXPECT_TRUE(engine::Log::Contains("no milestone"));
    // What was kept stays earned; nothing earned twice.
    c.longestRun = 7;
    // The counters still hold 1,000 words, but both word milestones were read back and are not
    // reported. The entry for run_7 was unreadable, so it counts as not earned and is earned now.
    EXPECT_EQ(Ids(Milestones::Update(c, 13)), (std::set<std::string>{"run_7"}));
}

TEST_F(MilestonesTest, StoredCountersReadTheStatistics) {
    Prefs::statsWordsFound = 123;
    Prefs::totalExtraAdded = 45;
    Prefs::statsLongestRun = 8;
    // The day passed in selects the month whose length and done days are filled in; the other
    // counters come from the stored statistics.
    const Counters c = Milestones::StoredCounters(20000);
    EXPECT_EQ(c.wordsFound, 123);
    EXPECT_EQ(c.extraWords, 45);
    EXPECT_EQ(c.longestRun, 8);
    EXPECT_EQ(c.monthDone, 0);
    EXPECT_EQ(c.monthDays, 31);  // day 20000 is in October 2024
}

}  // namespace
