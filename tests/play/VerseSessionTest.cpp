// The verse in play on its own, without a widget: spelled words judged against a level, the
// changes each raises, hints and their letters, and a saved state taken up by a fresh session.
#include "play/VerseSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "puzzle/GameLevel.h"

namespace {

using Kind = VerseSession::Change::Kind;
using Verdict = VerseSession::Verdict;

// A small word list: the Bible's vocabulary holds the level's words and "light"; the general
// dictionary also holds "xerox", which the game does not take.
VerseSession::Lexicon Words() {
    // Static, so the two returned lambdas can use it after this function has returned, without
    // capturing it.
    static const std::set<std::string> bible = {"in",  "the",  "god",   "created", "heaven",
                                                "and", "earth", "heart", "light",   "day"};
    // The first test is the Bible's vocabulary, the second the general dictionary. "xerox" passes
    // just the second and is NotAccepted; "qzx" passes neither and is NotAWord.
    return {[](const std::string& w) { return bible.count(w) > 0; },
            [](const std::string& w) { return bible.count(w) > 0 || w == "xerox"; }};
}

// The words are joined by '|', and a repeated word is listed again for each time it occurs.
GameLevel Level(const std::string& words) {
    GameLevel level;
    level.regularWordsString = words;
    return level;
}

// A session with every change it raises written down as "kind:word".
struct Recorded {
    VerseSession session{Words()};
    std::vector<VerseSession::Change> changes;
    Recorded() {
        // The listener keeps this object's address, so a Recorded must stay where it was built: a
        // copy's or moved object's session would still write to the old one.
        session.onChange.Add([this](const VerseSession::Change& c) { changes.push_back(c); });
    }
    std::vector<Kind> Kinds() const {
        std::vector<Kind> out;
        for (const auto& c : changes) out.push_back(c.kind);
        return out;
    }
    // A batch of the given words on screen with the first one on offer, as a saved verse.
    void Put(const std::string& levelWords, std::vector<std::vector<std::string>> batches) {
        // The saved fields in order: the batches, the batches drawn, the words drawn from the
        // current batch, the found rows, and the hinted rows as pairs of row and letter count.
        // Here batch 0 is on screen and its word 0 is on offer, with nothing found or hinted.
        ASSERT_TRUE(session.Restore(Level(levelWords), {std::move(batches), {0}, {0}, {}, {}}));
        // Restore raises changes of its own; they are dropped so that a test sees just what its
        // own calls raise.
        changes.clear();
    }
};

TEST(VerseSessionTest, EachSpelledWordGetsItsVerdictAndItsChanges) {
    // Batch on screen: "and earth heart" with "earth" on offer; a later batch holds "god".
    struct Case {
        const char* what;
        std::vector<std::string> before;  // spelled first (their changes are not checked)
        std::string spelled;
        Verdict verdict;
        std::vector<Kind> changes;
    };
    // The verdict depends on the state as well as the word. "heart" shares its letters with
    // "earth", so it fills its own row while "earth" is open, but is Held once "earth" is
    // answered. "and" has other letters, so its row on screen gives OtherRow. "god" sits in a
    // batch not yet shown and counts as an extra word. Upper case is judged like lower case.
    const Case cases[] = {
        {"the word on offer", {}, "EARTH", Verdict::Found, {Kind::RowFound}},
        {"an anagram fills the other row", {}, "heart", Verdict::Found, {Kind::RowFound}},
        {"a row of the same letters once answered", {"earth"}, "HEART", Verdict::Held, {}},
        {"a row already found", {"earth"}, "earth", Verdict::AlreadyFound, {}},
        {"a row of the batch not on offer", {}, "and", Verdict::OtherRow, {}},
        {"a hidden word of a later batch", {}, "god", Verdict::Extra, {Kind::ExtraWord}},
        {"an extra word", {}, "light", Verdict::Extra, {Kind::ExtraWord}},
        {"a dictionary word not taken", {}, "xerox", Verdict::NotAccepted, {}},
        {"not a word", {}, "qzx", Verdict::NotAWord, {}},
        {"nothing", {}, "", Verdict::Empty, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorded r;
        r.Put("and|earth|heart|god", {{"and", "earth", "heart"}, {"god"}});
        ASSERT_EQ(r.session.CurrentWord(), "and");
        // "earth" on offer: a saved state whose first drawn word is the second row.
        ASSERT_TRUE(r.session.Restore(Level("and|earth|heart|god"),
                                      {{{"and", "earth", "heart"}, {"god"}}, {0}, {1}, {}, {}}));
        // The second Restore replaced the first state in the same session: drawn word 1 is
        // "earth", where word 0 was "and".
        ASSERT_EQ(r.session.CurrentWord(), "earth");
        // Next is not called afterwards, so a word found here stays answered while the case's own
        // word is judged.
        for (const std::string& w : c.before) r.session.Submit(w);
        r.changes.clear();
        EXPECT_EQ(r.session.Submit(c.spelled), c.verdict);
        EXPECT_EQ(r.Kinds(), c.changes);
    }
}

TEST(VerseSessionTest, AFoundRowIsNamedAndTheWordAnsweredUntilTheNextIsOffered) {
    Recorded r;
    r.Put("and|earth|heart", {{"and", "earth", "heart"}});
    EXPECT_EQ(r.session.Submit("AND"), Verdict::Found);
    ASSERT_EQ(r.changes.size(), 1u);
    // The change carries the row's index in the batch and the word in lower case, although it was
    // spelled "AND".
    EXPECT_EQ(r.changes[0].row, 0);
    EXPECT_EQ(r.changes[0].word, "and");
    EXPECT_FALSE(r.changes[0].byHint);
    EXPECT_TRUE(r.session.Answered());
    EXPECT_TRUE(r.session.RowFound(0));
    // An answered word has no letters left to sell, so hints stay closed until Next puts another
    // word on offer.
    EXPECT_FALSE(r.session.CanHint());
    r.session.Next();
    EXPECT_FALSE(r.session.Answered());
    // The draw is random, so either "earth" or "heart" may follow; the check just rules out the
    // answered word.
    EXPECT_NE(r.session.CurrentWord(), "and");
    EXPECT_EQ(r.Kinds().back(), Kind::WordOffered);
}

TEST(VerseSessionTest, HintsRevealOneLetterEachAndTheLastOneFindsTheRow) {
    Recorded r;
    r.Put("god|the", {{"god", "the"}});
    ASSERT_EQ(r.session.CurrentWord(), "god");
    ASSERT_TRUE(r.session.CanHint());
    // "god" has three letters: the first two hints show 1 and then 2 of them and leave the row
    // open.
    for (int letters = 1; letters <= 2; ++letters) {
        EXPECT_TRUE(r.session.Hint());
        EXPECT_EQ(r.changes.back().kind, Kind::LetterRevealed);
        EXPECT_EQ(r.changes.back().letters, letters);
        EXPECT_EQ(r.session.RevealedLetters(0), letters);
        EXPECT_FALSE(r.session.RowFound(0));
    }
    r.changes.clear();
    EXPECT_TRUE(r.session.Hint());
    // The third hint completes the word, so one call raises two changes, the letter first and then
    // the row, marked as found by a hint.
    EXPECT_EQ(r.Kinds(), (std::vector<Kind>{Kind::LetterRevealed, Kind::RowFound}));
    EXPECT_TRUE(r.changes.back().byHint);
    EXPECT_TRUE(r.session.RowFound(0));
    EXPECT_EQ(r.session.HintsBought(), 3);
    // Nothing is left to sell on this word.
    EXPECT_FALSE(r.session.CanHint());
    EXPECT_FALSE(r.session.Hint());
    // The refused fourth hint is not counted.
    EXPECT_EQ(r.session.HintsBought(), 3);
}

TEST(VerseSessionTest, EveryWordIsOfferedOnceThenTheVerseCompletes) {
    // Seeded before Start, which already draws the first batch and word, so that a run can be
    // repeated.
    engine::Random::Seed(7);
    Recorded r;
    r.session.Start(Level("in|the|god|created|the|heaven|and|the|earth|light|day"));
    std::vector<std::string> offered;
    int batches = 0, clears = 0, completes = 0;
    // Tallies the changes raised since the last call and then clears them, so that none is counted
    // twice.
    auto count = [&] {
        for (const auto& c : r.changes) {
            if (c.kind == Kind::WordOffered) offered.push_back(c.word);
            batches += c.kind == Kind::BatchShown;
            clears += c.kind == Kind::BatchCleared;
            completes += c.kind == Kind::VerseComplete;
        }
        r.changes.clear();
    };
    // Start alone has shown one batch and offered one word.
    count();
    EXPECT_EQ(batches, 1);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(r.session.CurrentWord(), offered.back());
    // The cap of 100 ends the loop if the verse never completes; this level has 11 words.
    while (!r.session.Complete() && offered.size() < 100) {
        EXPECT_EQ(r.session.Submit(r.session.CurrentWord()), Verdict::Found);
        r.session.Next();
        count();
    }
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(batches, static_cast<int>(r.session.Batches().size()));
    EXPECT_EQ(clears, static_cast<int>(r.session.Batches().size()));
    std::vector<std::string> all = {"in",  "the", "god",   "created", "the", "heaven",
                                    "and", "the", "earth", "light",   "day"};
    std::sort(all.begin(), all.end());
    std::sort(offered.begin(), offered.end());
    // Both lists are sorted because the order of offers is random. Repeats are kept, so "the" has
    // to be offered three times.
    EXPECT_EQ(offered, all);
    std::set<int> used(r.session.UsedBatches().begin(), r.session.UsedBatches().end());
    // The set drops repeats, so equal sizes mean that no batch was drawn twice in place of
    // another.
    EXPECT_EQ(used.size(), r.session.Batches().size());
    // Repeats count here as well: 11 words found, though the level has 9 different ones.
    EXPECT_EQ(r.session.WordsFound(), 11);
}

TEST(VerseSessionTest, AnEmptyLevelCompletesAtOnce) {
    Recorded r;
    r.session.Start(GameLevel{});
    // No batch is shown and no word offered first: completion is the single change.
    EXPECT_EQ(r.Kinds(), (std::vector<Kind>{Kind::VerseComplete}));
    EXPECT_TRUE(r.session.Complete());
    EXPECT_EQ(r.session.CurrentWord(), "");
}

TEST(VerseSessionTest, AWordWhoseRowAnAnagramFilledIsNeverOffered) {
    Recorded r;
    r.Put("earth|heart|and", {{"earth", "heart"}, {"and"}});
    ASSERT_EQ(r.session.CurrentWord(), "earth");
    // "heart" fills row 1 while "earth", row 0, is on offer. "earth" is used because it was drawn
    // and "heart" because its row is filled, so one RowFound is enough to finish this batch.
    EXPECT_EQ(r.session.Submit("heart"), Verdict::Found);
    r.session.Next();
    // "heart" is used at once: the next batch comes on.
    EXPECT_EQ(r.Kinds(), (std::vector<Kind>{Kind::RowFound, Kind::BatchCleared, Kind::BatchShown,
                                            Kind::WordOffered}));
    EXPECT_EQ(r.session.CurrentWord(), "and");
}

TEST(VerseSessionTest, ASavedVerseTakenUpByAFreshSessionAnswersTheSame) {
    engine::Random::Seed(11);
    Recorded first;
    const GameLevel level = Level("in|the|beginning|god|created|the|heaven|and|the|earth");
    first.session.Start(level);
    first.session.Submit(first.session.CurrentWord());
    first.session.Next();
    first.session.Hint();
    // Taken with one word found and one letter revealed by a hint, so both kinds of progress have
    // to survive.
    const VerseSession::Saved saved = first.session.Save();

    Recorded second;
    // The state is checked against the level, so the same level has to be given with it.
    ASSERT_TRUE(second.session.Restore(level, saved));
    EXPECT_EQ(second.session.CurrentWord(), first.session.CurrentWord());
    EXPECT_EQ(second.session.Batch(), first.session.Batch());
    EXPECT_EQ(second.session.WordsFound(), first.session.WordsFound());
    EXPECT_EQ(second.session.FoundWords(), first.session.FoundWords());
    for (int row = 0; row < static_cast<int>(first.session.Batch().size()); ++row) {
        EXPECT_EQ(second.session.RowFound(row), first.session.RowFound(row)) << row;
        EXPECT_EQ(second.session.RevealedLetters(row), first.session.RevealedLetters(row)) << row;
    }
    // The rows and letters come back as restored changes, then the word is offered again.
    ASSERT_FALSE(second.changes.empty());
    EXPECT_EQ(second.changes.front().kind, Kind::BatchShown);
    EXPECT_EQ(second.changes.back().kind, Kind::WordOffered);
    // The restored flag lets a listener tell rows and letters put back from ones just earned.
    for (const auto& c : second.changes) {
        if (c.kind == Kind::RowFound || c.kind == Kind::LetterRevealed) {
            EXPECT_TRUE(c.restored);
        }
    }
    // Both sessions get the same words in the same order. A word that fills a row changes what the
    // next one is judged against, so the two must stay in step throughout.
    for (const char* w : {"in", "the", "earth", "light", "qzx"}) {
        EXPECT_EQ(second.session.Submit(w), first.session.Submit(w)) << w;
    }
    EXPECT_EQ(second.session.Save().found, first.session.Save().found);
}

TEST(VerseSessionTest, ASavedStateThatDoesNotFitChangesNothing) {
    const GameLevel level = Level("and|earth|heart");
    struct Case {
        const char* what;
        VerseSession::Saved saved;
    };
    // Each state breaks one rule: a word the level lacks, a word drawn without a batch, word 1
    // drawn twice, row 3 in a batch whose rows are 0 to 2, and row 1, "earth", hinted with all 5
    // letters. A row with every letter shown counts as found, not hinted.
    const Case cases[] = {
        {"other words", {{{"and", "earth", "zeal"}}, {0}, {0}, {}, {}}},
        {"no batch drawn", {{{"and", "earth", "heart"}}, {}, {0}, {}, {}}},
        {"a word drawn twice", {{{"and", "earth", "heart"}}, {0}, {1, 1}, {}, {}}},
        {"a found row outside the batch", {{{"and", "earth", "heart"}}, {0}, {0}, {3}, {}}},
        {"a hinted row with every letter", {{{"and", "earth", "heart"}}, {0}, {0}, {}, {{1, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorded r;
        std::string why;
        // The reason is an optional output: the other tests call Restore without it.
        EXPECT_FALSE(r.session.Restore(level, c.saved, &why));
        EXPECT_FALSE(why.empty());
        // A refused state raises no change, so a listener does not see a half-restored verse, and
        // the session still has no batches.
        EXPECT_TRUE(r.changes.empty());
        EXPECT_TRUE(r.session.Batches().empty());
    }
}

}  // namespace
