// Random-mode progress: entries, fresh files, counters, completion tests, resets and bad files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "tests/progress/ProgressFixture.h"

namespace {

using RPC = RandomProgressController;

// Lines of the log that contain the text.
int LogCount(std::string_view text) {
    int n = 0;
    // Counts matching lines, not matches: a line holding the text twice adds one. That is what
    // lets a test tell "logged once" from "logged at each question".
    for (const auto& line : engine::Log::Lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

class RandomProgressTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        RPC::SetCurrentMode(ModeType::CLASSIC);
    }
    void TearDown() override {
        RPC::SetCurrentMode(ModeType::CLASSIC);
        ProgressFixture::TearDown();
    }
    // A file of n lines of "|", with one line replaced.
    static std::string Lines(int n, int changed = -1, const std::string& line = "|",
                             const char* lineBreak = "\n") {
        std::string text;
        for (int i = 0; i < n; ++i) text += (i == changed ? line : "|") + lineBreak;
        return text;
    }

    // A plain controller, not attached to any game object. gtest builds it afresh for each test
    // before SetUp runs, and a file is read only at the first question about its mode.
    RPC progress;
};

// Without the dots, 1.12.3, 11.2.3 and 1.1.23 would all be written 1123, and finishing one of
// these levels would mark the others done. The closing bar matters as well: it keeps 1.12.3 from
// answering for 1.12.30.
TEST_F(RandomProgressTest, EntriesAreDottedSoDifferentLevelsNeverShareOne) {
    EXPECT_EQ(RPC::Entry(1, 12, 3), "1.12.3|");
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        progress.SaveDoneVerse(mode, 1, 12, 3);
        EXPECT_TRUE(progress.IsVerseDone(mode, 1, 12, 3));
        EXPECT_FALSE(progress.IsVerseDone(mode, 11, 2, 3));
        EXPECT_FALSE(progress.IsVerseDone(mode, 1, 1, 23));
        EXPECT_FALSE(progress.IsVerseDone(mode, 1, 12, 30));
        EXPECT_FALSE(progress.IsVerseDone(mode, 1, 2, 3));
        // The level that could have been confused with the first one is now saved too. Both have
        // to be held side by side, in the order they were saved, as the Bible file shows after the
        // loop.
        progress.SaveDoneVerse(mode, 11, 2, 3);
        EXPECT_TRUE(progress.IsVerseDone(mode, 11, 2, 3));
    }
    EXPECT_EQ(FileText(RPC::BIBLE_FILE), "|1.12.3|11.2.3|");
}

TEST_F(RandomProgressTest, FirstSaveWritesTheFreshLayoutWithTheEntryInItsLine) {
    progress.SaveDoneVerse(ModeType::CHAPTER, 11, 2, 3);  // line 1 + 13 + 9 + 2 = 25
    EXPECT_EQ(FileText(RPC::CHAPTER_FILE), Lines(1191, 25, "|11.2.3|"));
    progress.SaveDoneVerse(ModeType::BOOK, 11, 2, 3);
    EXPECT_EQ(FileText(RPC::BOOK_FILE), Lines(67, 11, "|11.2.3|"));
    progress.SaveDoneVerse(ModeType::BIBLE, 11, 2, 3);
    // The Bible file has no line per unit. All its entries stand in one line, and no line break is
    // written after them.
    EXPECT_EQ(FileText(RPC::BIBLE_FILE), "|11.2.3|");
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(11, 2), 1);
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(11, 1), 0);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(11), 1);
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 1);
}

TEST_F(RandomProgressTest, TheIntroductionIsAlwaysDoneAndNothingIsDoneWithoutFiles) {
    for (ModeType mode : {ModeType::CLASSIC, ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        // Anything with world 0 reads as done, even chapter 7 and level 9 and even in classic
        // mode, whereas the first level of book 1 needs a recorded entry.
        EXPECT_TRUE(progress.IsVerseDone(mode, 0, 0, 1));
        EXPECT_TRUE(progress.IsVerseDone(mode, 0, 7, 9));
        EXPECT_FALSE(progress.IsVerseDone(mode, 1, 0, 0));
    }
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(1, 0), 0);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(1), 0);
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 0);
    EXPECT_FALSE(progress.AreAllChaptersDoneInWorldInChapterMode(2));
    EXPECT_FALSE(progress.AreAllBooksDoneInChapterMode());
    EXPECT_FALSE(progress.AreAllBooksDoneInBookMode());
    // A reset has nothing to rewrite when its file does not exist. It must not create one, as the
    // two checks below make sure.
    progress.ResetChapter(1, 0);
    progress.ResetBook(1);
    EXPECT_FALSE(engine::DataFolder::Exists(RPC::CHAPTER_FILE));
    EXPECT_FALSE(engine::DataFolder::Exists(RPC::BOOK_FILE));
}

TEST_F(RandomProgressTest, TheCurrentModeIsTheOneLastSet) {
    progress.SaveDoneVerse(2, 0, 0);  // classic: nothing recorded
    EXPECT_FALSE(engine::DataFolder::Exists(RPC::BIBLE_FILE));
    RPC::SetCurrentMode(ModeType::BIBLE);
    progress.SaveDoneVerse(2, 0, 0);
    EXPECT_TRUE(progress.IsVerseDone(2, 0, 0));
    RPC::SetCurrentMode(ModeType::BOOK);
    EXPECT_FALSE(progress.IsVerseDone(2, 0, 0));
}

TEST_F(RandomProgressTest, BibleCounterCountsVerses) {
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 0);
    EXPECT_EQ(Prefs::randomBibleProgress.Get(), 1);
    // The counter adds the verses of the level, not one per save: 1 + 2 = 3 after two saves. The
    // number of entries would be 2 here, so the two figures must not be mixed up.
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 1);  // two verses
    EXPECT_EQ(Prefs::randomBibleProgress.Get(), 3);
    EXPECT_EQ(progress.randomBibleProgress, 3);
    progress.ResetBible();
    EXPECT_EQ(Prefs::randomBibleProgress.Get(), 0);
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 0);
    // A reset keeps the file and leaves the single opening bar, which is the form of a line
    // without entries.
    EXPECT_EQ(FileText(RPC::BIBLE_FILE), "|");
}

TEST_F(RandomProgressTest, ChapterCounterRisesOnceWhenTheLineReachesTheChapterSize) {
    // Chapter 0 of book 1 has five levels, 0 to 4. Four saves leave the line one short, so the
    // counter must still be 0.
    for (int l = 0; l < 4; ++l) progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 0);
    progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, 4);  // fifth of 5
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 1);
    // Saving a level again appends its entry again. The line now holds 6 entries for a chapter of
    // 5 levels, and the counter must not rise a second time for being past the full size.
    progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, 4);  // recorded twice: a sixth entry
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 1);
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(1, 0), 6);
    // A reset rewrites the line and leaves the counter; finishing again counts again.
    progress.ResetChapter(1, 0);
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(1, 0), 0);
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 1);
    // The reset left the counter at 1. Filling the emptied line once more takes it to 2, so the
    // counter tells how often chapters were completed, not how many are complete now.
    for (int l = 0; l < 5; ++l) progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 2);
    EXPECT_EQ(progress.randomChapterProgress, 2);
}

// A level recorded twice (two runs on one folder, a restored backup, an old file) is one level
// done: a chapter or book is done, and counted, when every level of it is, not when its line
// holds as many entries as it has levels.
TEST_F(RandomProgressTest, ChaptersAndBooksAreDoneByDistinctLevelsNotEntries) {
    // Chapter (1, 0) has 5 levels, book 11 has 6.
    const std::string chapterLine = "|1.0.0|1.0.0|1.0.1|1.0.2|1.0.3|";  // 5 entries, 4 levels
    const std::string bookLine = "|11.0.0|11.0.0|11.1.0|11.1.0|11.2.0|11.2.1|";  // 6 entries, 4 levels
    WriteFile(RPC::CHAPTER_FILE, Lines(1191, 1, chapterLine));
    WriteFile(RPC::BOOK_FILE, Lines(67, 11, bookLine));
    progress.Reload();
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(1, 0), 5);
    EXPECT_EQ(progress.DistinctDoneInChapterMode(1, 0), 4);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(11), 6);
    EXPECT_EQ(progress.DistinctDoneInBookMode(11), 4);
    EXPECT_EQ(progress.UndoneInWorld(ModeType::BOOK, 11), 2);
    // Not done, and the counters are not raised to match the entries at start.
    EXPECT_EQ(progress.Completed(ModeType::CHAPTER), 0);
    EXPECT_EQ(progress.Completed(ModeType::BOOK), 0);
    EXPECT_EQ(progress.GetDoneChaptersPerWorldInChapterMode()[1], 0);
    EXPECT_FALSE(progress.AreAllBooksDoneInBookMode());

    // The missing levels complete them, each counted once, at that moment.
    progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, 3);  // again: still 4 levels
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 0);
    progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, 4);
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 1);
    EXPECT_EQ(progress.GetDoneChaptersPerWorldInChapterMode()[1], 1);
    progress.SaveDoneVerse(ModeType::BOOK, 11, 2, 2);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 0);
    progress.SaveDoneVerse(ModeType::BOOK, 11, 2, 3);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 1);
    progress.SaveDoneVerse(ModeType::BOOK, 11, 2, 3);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 1);
    EXPECT_EQ(progress.DistinctDoneInBookMode(11), 6);

    // Read again, the done units agree with the counters.
    progress.Reload();
    EXPECT_EQ(progress.Completed(ModeType::CHAPTER), 1);
    EXPECT_EQ(progress.Completed(ModeType::BOOK), 1);
}

TEST_F(RandomProgressTest, BookCounterComparesWithTheBooksLevelsNotItsVerses) {
    // Book 11 has 6 levels in the catalogue (and 816 verses in the KJV).
    int saved = 0;
    for (int s = 0; s < 3; ++s) {
        for (int l = 0; l < Zenivo::Utils::GetNumLevels(11, s); ++l) {
            // Checked before each save, so the value must be 0 ahead of all six of them. The rise
            // to 1 may come only with the sixth, which is checked after the loops.
            EXPECT_EQ(Prefs::randomBookProgress.Get(), 0);
            progress.SaveDoneVerse(ModeType::BOOK, 11, s, l);
            ++saved;
        }
    }
    EXPECT_EQ(saved, 6);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 1);
    // A seventh entry in a book of six levels: as with chapters, going past the full size must not
    // count again.
    progress.SaveDoneVerse(ModeType::BOOK, 11, 0, 0);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 1);
    // The introduction is recorded in line 0 but never completes a book.
    progress.SaveDoneVerse(ModeType::BOOK, 0, 0, 0);
    progress.SaveDoneVerse(ModeType::BOOK, 0, 0, 1);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(0), 2);
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 1);
    progress.ResetBook(11);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(11), 0);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(0), 2);
    // The table is indexed from 0 without the introduction, so its first element belongs to book 1
    // and its last checked one, index 65, to book 66.
    EXPECT_EQ(RPC::verseCounts[0], 1533);
    EXPECT_EQ(RPC::verseCounts[65], 404);
}

TEST_F(RandomProgressTest, CompletionTestsNeedEveryChapterOrBook) {
    // Books 2 to 10 have a single chapter with a single level each, so one save per book completes
    // both the chapter and the book in chapter mode.
    for (int w = 2; w <= 10; ++w) progress.SaveDoneVerse(ModeType::CHAPTER, w, 0, 0);
    EXPECT_TRUE(progress.AreAllChaptersDoneInWorldInChapterMode(2));
    EXPECT_FALSE(progress.AreAllChaptersDoneInWorldInChapterMode(11));
    EXPECT_FALSE(progress.AreAllBooksDoneInChapterMode());
    for (int w = 1; w <= 11; ++w) {
        for (int s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
            for (int l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
                // Books 2 to 10 were recorded in chapter mode above. Leaving them out here keeps
                // their lines free of repeated entries.
                if (w < 2 || w > 10) progress.SaveDoneVerse(ModeType::CHAPTER, w, s, l);
                // One level of the last chapter of book 1 is held back in book mode only. It makes
                // the whole-Bible test fail by a single level, until the save further down
                // supplies it.
                if (!(w == 1 && s == 12 && l == 3)) progress.SaveDoneVerse(ModeType::BOOK, w, s, l);
            }
        }
    }
    EXPECT_TRUE(progress.AreAllChaptersDoneInWorldInChapterMode(11));
    EXPECT_TRUE(progress.AreAllBooksDoneInChapterMode());
    // The nine one-chapter books, the 13 chapters of book 1 and the 3 of book 11 make 25 completed
    // chapters.
    EXPECT_EQ(Prefs::randomChapterProgress.Get(), 9 + 13 + 3);
    EXPECT_FALSE(progress.AreAllBooksDoneInBookMode());  // one level of book 1 is missing
    progress.SaveDoneVerse(ModeType::BOOK, 1, 12, 3);
    EXPECT_TRUE(progress.AreAllBooksDoneInBookMode());
    // Book 1 is counted only with the late save just above, as the eleventh. The introduction adds
    // nothing, though the catalogue has twelve worlds.
    EXPECT_EQ(Prefs::randomBookProgress.Get(), 11);
}

// One read gives every book's chapters done; chapters begun but unfinished do not count, and
// the counts agree with the per-book completion test.
TEST_F(RandomProgressTest, ChaptersDonePerWorldInOneRead) {
    // The result has one element per world, with the introduction at index 0, so a book's index
    // can be used directly. Without a file it still has its full length and holds zeros.
    EXPECT_EQ(progress.GetDoneChaptersPerWorldInChapterMode(), std::vector<int32_t>(12, 0));
    // Book 1 gets one full chapter (5 of 5) and one begun with three levels, so it counts 1. Book
    // 2 has its only chapter done. Book 11 has chapters 0 and 2 done but not 1, so it counts 2.
    for (int l = 0; l < 5; ++l) progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    for (int l = 0; l < 3; ++l) progress.SaveDoneVerse(ModeType::CHAPTER, 1, 12, l);
    progress.SaveDoneVerse(ModeType::CHAPTER, 2, 0, 0);
    progress.SaveDoneVerse(ModeType::CHAPTER, 11, 0, 0);
    for (int l = 0; l < 4; ++l) progress.SaveDoneVerse(ModeType::CHAPTER, 11, 2, l);
    // The introduction reads as the empty chapter it is in the file: not done.
    const std::vector<int32_t> expected = {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    EXPECT_EQ(progress.GetDoneChaptersPerWorldInChapterMode(), expected);
    progress.SaveDoneVerse(ModeType::CHAPTER, 11, 1, 0);
    auto done = progress.GetDoneChaptersPerWorldInChapterMode();
    EXPECT_EQ(done[11], 3);
    // Starts at 1 because the introduction counts 0 in this list. For the books, a count equal to
    // the number of chapters must mean the same as the completion test: book 11 has 3 of 3 and
    // agrees on true, book 1 has 1 of 13 and agrees on false.
    for (int32_t w = 1; w < 12; ++w) {
        EXPECT_EQ(done[static_cast<size_t>(w)] == Zenivo::Utils::GetNumSubworlds(w),
                  progress.AreAllChaptersDoneInWorldInChapterMode(w))
            << w;
    }
    // A damaged file counts what it can read, like every other query.
    WriteFile(RPC::CHAPTER_FILE, Lines(1191, 1, "|1.0.0|1.0.1|x|1.0.2|1.0.3|1.0.4|"));
    engine::Log::Clear();
    // The controller answers from what it read before, so a file written behind its back is seen
    // only after a reload.
    progress.Reload();
    std::vector<int32_t> first(12, 0);
    // The x is skipped and the five entries around it are still read, so chapter 0 of book 1 is
    // complete with 5 of 5.
    first[1] = 1;
    EXPECT_EQ(progress.GetDoneChaptersPerWorldInChapterMode(), first);
    EXPECT_TRUE(engine::Log::Contains("is damaged"));
    // One line too few and no entries at all: the wrong size must not produce a completed chapter
    // or shorten the list.
    WriteFile(RPC::CHAPTER_FILE, Lines(1190));
    progress.Reload();
    EXPECT_EQ(progress.GetDoneChaptersPerWorldInChapterMode(), std::vector<int32_t>(12, 0));
}

// A level outside the catalogue (a negative index above all) is not recorded: its entry would
// make the file unreadable and every level done in that mode would read as not done.
TEST_F(RandomProgressTest, LevelsOutsideTheCatalogueAreNotRecorded) {
    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // One valid entry goes in first. It gives the file something to lose: if a refused level
        // were written after all, this one could no longer be read.
        progress.SaveDoneVerse(mode, 1, 0, 0);
        const char* file = mode == ModeType::CHAPTER ? RPC::CHAPTER_FILE
                           : mode == ModeType::BOOK  ? RPC::BOOK_FILE
                                                     : RPC::BIBLE_FILE;
        const std::string before = FileText(file);
        // Taken after the valid save and in the order chapter, book, Bible. All three are compared
        // later, since a refused level must not move the counter of another mode either.
        const int32_t counters[] = {Prefs::randomChapterProgress.Get(),
                                    Prefs::randomBookProgress.Get(),
                                    Prefs::randomBibleProgress.Get()};
        // Each index is tried below zero, and the level and chapter also just past their ends:
        // chapter 0 of book 1 has levels 0 to 4, so 5 is the first one out, and its chapters run
        // from 0 to 12, so 13 is.
        const int32_t bad[][3] = {{1, 0, -1}, {1, -1, 0}, {-1, 0, 0}, {1, 0, 5}, {1, 13, 0}};
        for (const auto& level : bad) {
            // Cleared for each level, so that every refusal has to log its own line and cannot
            // pass on the one before it.
            engine::Log::Clear();
            progress.SaveDoneVerse(mode, level[0], level[1], level[2]);
            EXPECT_TRUE(engine::Log::Contains("not in the catalogue")) << level[2];
        }
        EXPECT_EQ(FileText(file), before);
        EXPECT_TRUE(progress.IsVerseDone(mode, 1, 0, 0));
        EXPECT_EQ(Prefs::randomChapterProgress.Get(), counters[0]);
        EXPECT_EQ(Prefs::randomBookProgress.Get(), counters[1]);
        EXPECT_EQ(Prefs::randomBibleProgress.Get(), counters[2]);
    }
}

TEST_F(RandomProgressTest, AnyLineBreakIsRead) {
    // With a carriage return and a line feed after each line, the pair has to count as one break.
    // Taken as two, it would double the lines and move each chapter away from its place.
    WriteFile(RPC::CHAPTER_FILE, Lines(1191, 1, "|1.0.0|1.0.3|", "\r\n"));
    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(1, 0), 2);
    EXPECT_TRUE(progress.IsVerseDone(ModeType::CHAPTER, 1, 0, 3));
    // No reload is needed here: only the chapter file has been asked about so far, so the book
    // file is still unread when it is written.
    WriteFile(RPC::BOOK_FILE, Lines(67, 2, "|2.0.0|", "\r"));
    EXPECT_TRUE(progress.AreAllChaptersDoneInWorldInChapterMode(2) == false);
    EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(2), 1);
    // A line break after the only line of the Bible file must not add an entry.
    WriteFile(RPC::BIBLE_FILE, "|2.0.0|\n");
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 1);
}

// A damaged file counts every readable entry of a level of the catalogue, logs once however
// often it is asked, is left alone by reads, and is kept aside when next written whole; an
// entry of a level outside the catalogue stays in the file but counts for nothing.
TEST_F(RandomProgressTest, DamagedFilesCountWhatIsReadable) {
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        bool done100;      // (1, 0, 0) reads as done
        int32_t entries;   // entries counted in the line of (1, 0, 0), or in the Bible file
        std::string kept;  // the line of (1, 0, 0) (or the Bible text) once written again
    };
    // Two examples: "|1.0.0|x|1.0.2|" gives 2 entries and loses only the x when written again.
    // "|1.0.0|1.0.1" gives 1, because the second entry lacks its closing bar and cannot be told
    // from one cut short, so it is dropped.
    const Case cases[] = {
        {"chapter file one line short", RPC::CHAPTER_FILE, Lines(1190, 1, "|1.0.0|"), true, 1,
         "|1.0.0|2.0.0|"},
        {"chapter file one line long", RPC::CHAPTER_FILE, Lines(1192, 1, "|1.0.0|"), true, 1,
         "|1.0.0|2.0.0|"},
        {"garbage in a chapter line", RPC::CHAPTER_FILE, Lines(1191, 1, "|1.0.0|x|1.0.2|"), true, 2,
         "|1.0.0|1.0.2|2.0.0|"},
        {"undotted entry", RPC::CHAPTER_FILE, Lines(1191, 1, "|100|"), false, 0, "|2.0.0|"},
        {"line without its leading bar", RPC::CHAPTER_FILE, Lines(1191, 1, "1.0.0|"), true, 1,
         "|1.0.0|2.0.0|"},
        {"entry without its closing bar", RPC::CHAPTER_FILE, Lines(1191, 1, "|1.0.0|1.0.1"), true,
         1, "|1.0.0|2.0.0|"},
        {"a level outside the catalogue", RPC::CHAPTER_FILE, Lines(1191, 1, "|1.0.0|99.0.0|"), true,
         1, "|1.0.0|99.0.0|2.0.0|"},
        {"book file of the wrong size", RPC::BOOK_FILE, Lines(66, 1, "|1.0.0|"), true, 1,
         "|1.0.0|2.0.0|"},
        {"garbage in a book line", RPC::BOOK_FILE, Lines(67, 1, "|1.0.0|1.0|"), true, 1,
         "|1.0.0|2.0.0|"},
        {"bible file with lines", RPC::BIBLE_FILE, "|1.0.0|\n|1.0.1|\n", true, 2,
         "|1.0.0|1.0.1|2.0.0|"},
        {"bible file of garbage", RPC::BIBLE_FILE, std::string("\0\xff garbage", 10), false, 0,
         "|2.0.0|"},
        {"empty bible file", RPC::BIBLE_FILE, "", false, 0, "|2.0.0|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three files and their copies go, not just those of this case. A copy left by the
        // case before would make the later check for one pass or fail wrongly.
        for (const char* f : {RPC::CHAPTER_FILE, RPC::BOOK_FILE, RPC::BIBLE_FILE}) {
            std::filesystem::remove(dir / f);
            std::filesystem::remove(dir / (std::string(f) + ".corrupt"));
        }
        WriteFile(c.file, c.text);
        engine::Log::Clear();
        progress.Reload();
        const ModeType mode = std::string(c.file) == RPC::CHAPTER_FILE ? ModeType::CHAPTER
                              : std::string(c.file) == RPC::BOOK_FILE  ? ModeType::BOOK
                                                                       : ModeType::BIBLE;
        // Asked a hundred times so that the check for exactly one log line below means something.
        // Logging at each question would give a hundred.
        for (int ask = 0; ask < 100; ++ask) {
            EXPECT_EQ(progress.IsVerseDone(mode, 1, 0, 0), c.done100);
        }
        // None of the texts holds an entry for level 3, so damage must not make a level read as
        // done either.
        EXPECT_FALSE(progress.IsVerseDone(mode, 1, 0, 3));
        const int32_t counted = mode == ModeType::CHAPTER
                                    ? progress.GetDoneLevelsCountInChapterMode(1, 0)
                                : mode == ModeType::BOOK ? progress.GetDoneLevelsCountInBookMode(1)
                                                         : progress.GetDoneLevelsCountInBibleMode();
        EXPECT_EQ(counted, c.entries);
        // An entry of a level the pack does not hold is well formed: kept, not counted.
        const bool damaged = std::string(c.name) != "a level outside the catalogue";
        // The level outside the catalogue has a message of its own and is not called damage, so
        // exactly one of the two messages is expected in each case.
        EXPECT_EQ(LogCount("does not hold"), damaged ? 0 : 1);
        EXPECT_EQ(LogCount("is damaged"), damaged ? 1 : 0);
        // After all these questions the file is still byte for byte what was written. Only a save
        // may replace it.
        EXPECT_EQ(FileText(c.file), c.text);

        // This save writes the file whole again. The unreadable parts would be lost with it, which
        // is why a damaged file is first kept under the added ending.
        progress.SaveDoneVerse(mode, 2, 0, 0);
        EXPECT_EQ(std::filesystem::exists(dir / (std::string(c.file) + ".corrupt")), damaged);
        if (damaged) {
            EXPECT_EQ(FileText(std::string(c.file) + ".corrupt"), c.text);
        }
        EXPECT_TRUE(progress.IsVerseDone(mode, 2, 0, 0));
        EXPECT_EQ(progress.IsVerseDone(mode, 1, 0, 0), c.done100);
        // Written again in the full layout, the readable entries kept in their lines.
        if (mode == ModeType::BIBLE) {
            EXPECT_EQ(FileText(c.file), c.kept);
        } else {
            const int lines = mode == ModeType::CHAPTER ? 1191 : 67;
            const int other = mode == ModeType::CHAPTER ? 14 : 2;  // the line of (2, 0, 0)
            auto written = engine::DataFolder::SplitLines(FileText(c.file));
            // Stops the test if the size is wrong, because the next check indexes into these
            // lines.
            ASSERT_EQ(static_cast<int>(written.size()), lines);
            // Joins the two lines of interest into one text to compare. The second loses its
            // opening bar: "|1.0.0|" and "|2.0.0|" become "|1.0.0|2.0.0|".
            EXPECT_EQ(
                written[1] + (other == 1 ? "" : written[static_cast<size_t>(other)].substr(1)),
                c.kept);
        }
        // The next start reads the file written: nothing damaged any more.
        engine::Log::Clear();
        progress.Reload();
        EXPECT_EQ(progress.IsVerseDone(mode, 1, 0, 0), c.done100);
        EXPECT_EQ(LogCount("is damaged"), 0);
    }
}

// What the files say, read the plain way: the whole text searched for "|" + entry, entries of a
// line counted by its bars. The index must give the same answers.
struct FileReading {
    // Copies of the three texts at the moment of reading. They do not follow later saves, so they
    // have to be taken again after each change.
    std::string chapter, book, bible;
    // A line of n entries has n + 1 bars, because neighbours share one: "|1.0.0|1.0.3|" has three
    // bars and two entries. An empty text has none and would give -1, hence the lower limit of 0.
    static int32_t Bars(const std::string& line) {
        return std::max<int32_t>(
            static_cast<int32_t>(std::count(line.begin(), line.end(), '|')) - 1, 0);
    }
    bool Done(ModeType mode, int32_t w, int32_t s, int32_t l) const {
        if (w == 0) return true;
        const std::string& text = mode == ModeType::CHAPTER ? chapter
                                  : mode == ModeType::BOOK  ? book
                                                            : bible;
        std::string flat;
        // Line breaks are taken out so that one search serves all three files, whatever line an
        // entry stands in.
        for (char c : text) flat += c == '\n' ? "" : std::string(1, c);
        // The bar in front is part of the search. Without it, "1.2.3|" would also be found inside
        // "11.2.3|".
        return flat.find("|" + RPC::Entry(w, s, l)) != std::string::npos;
    }
    int32_t Line(const std::string& text, int32_t n) const {
        auto lines = engine::DataFolder::SplitLines(text);
        // A line past the end counts as empty, which covers a file that has not been written yet.
        return n < static_cast<int32_t>(lines.size()) ? Bars(lines[static_cast<size_t>(n)]) : 0;
    }
};

TEST_F(RandomProgressTest, TheIndexGivesTheFilesAnswersForEverySave) {
    using Fill = std::function<void(RPC&)>;
    // Returns a function that saves every level of one chapter in one mode. The three values are
    // captured by copy, so the function stays valid after this call has returned.
    auto chapter = [](int32_t w, int32_t s, ModeType mode) {
        return [w, s, mode](RPC& p) {
            for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l)
                p.SaveDoneVerse(mode, w, s, l);
        };
    };
    const std::vector<std::pair<const char*, Fill>> saves = {
        {"fresh", [](RPC&) {}},
        {"partial",
         [](RPC& p) {
             for (ModeType m : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
                 p.SaveDoneVerse(m, 1, 0, 1);
                 p.SaveDoneVerse(m, 1, 12, 3);
                 p.SaveDoneVerse(m, 11, 2, 3);
                 // The repeat makes the two kinds of count differ: the line of this chapter holds
                 // 2 entries, yet only one of its levels is done. The counts by bars and the
                 // undone counts below must each keep to their own meaning.
                 p.SaveDoneVerse(m, 1, 12, 3);  // recorded twice
             }
         }},
        {"a whole chapter",
         [chapter](RPC& p) {
             for (ModeType m : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE})
                 chapter(1, 0, m)(p);
         }},
        {"a whole book",
         [chapter](RPC& p) {
             for (ModeType m : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
                 for (int32_t s = 0; s < 3; ++s) chapter(11, s, m)(p);
             }
         }},
    };
    for (const auto& [name, fill] : saves) {
        SCOPED_TRACE(name);
        for (const char* f : {RPC::CHAPTER_FILE, RPC::BOOK_FILE, RPC::BIBLE_FILE}) {
            std::filesystem::remove(dir / f);
        }
        // The same controller serves all the fills. Without the reload it would go on answering
        // from the entries of the fill before, whose files have just been removed.
        progress.Reload();
        fill(progress);
        // Answers at once, and from a fresh read of the files (the next start).
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass checks what the saves did to the index in memory, the second an index
            // built from the files alone. A save that updated only one of the two would fail in
            // one pass.
            if (pass == 1) progress.Reload();
            FileReading files{FileText(RPC::CHAPTER_FILE), FileText(RPC::BOOK_FILE),
                              FileText(RPC::BIBLE_FILE)};
            // Runs through the chapters of all books without starting again, and so matches the
            // line numbers of the chapter file: (0, 0) is 0, (1, 0) is 1 and (11, 2) is 25.
            int32_t line = 0;
            for (int32_t w = 0; w < Zenivo::Utils::GetNumWorlds(); ++w) {
                int32_t undoneWorld[3] = {0, 0, 0};
                for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s, ++line) {
                    int32_t undone[3] = {0, 0, 0};
                    for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
                        // The position of the mode in the list beside it. The arrays of undone
                        // levels use the same order, so the lists of modes in these loops must
                        // stay alike.
                        int m = 0;
                        for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
                            const bool done = files.Done(mode, w, s, l);
                            // Stops at the first difference. The undone counts below are summed
                            // from these same answers and would only repeat the failure many times
                            // over.
                            ASSERT_EQ(progress.IsVerseDone(mode, w, s, l), done) << w << s << l;
                            undone[m] += !done;
                            undoneWorld[m++] += !done;
                        }
                    }
                    EXPECT_EQ(progress.GetDoneLevelsCountInChapterMode(w, s),
                              files.Line(files.chapter, line));
                    int m = 0;
                    for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
                        EXPECT_EQ(progress.UndoneInChapter(mode, w, s), undone[m++]) << w << s;
                    }
                }
                EXPECT_EQ(progress.GetDoneLevelsCountInBookMode(w), files.Line(files.book, w));
                int m = 0;
                for (ModeType mode : {ModeType::CHAPTER, ModeType::BOOK, ModeType::BIBLE}) {
                    EXPECT_EQ(progress.UndoneInWorld(mode, w), undoneWorld[m++]) << w;
                }
            }
            EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), FileReading::Bars(files.bible));
        }
    }
    // A reset shows at once and on the next start.
    progress.ResetChapter(11, 0);
    progress.ResetBook(11);
    progress.ResetBible();
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) progress.Reload();
        EXPECT_FALSE(progress.IsVerseDone(ModeType::CHAPTER, 11, 0, 0));
        EXPECT_TRUE(progress.IsVerseDone(ModeType::CHAPTER, 11, 2, 0));
        EXPECT_EQ(progress.UndoneInWorld(ModeType::BOOK, 11), 6);
        EXPECT_EQ(progress.UndoneInWorld(ModeType::BIBLE, 11), 6);
        EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 0);
    }
}

// A save cut short between the file and the preference store leaves a counter behind its file;
// the first read of the file sets it from the file. A counter above a chapter or book file is
// left (a reset unit done again counts again); the Bible counter always follows its file.
TEST_F(RandomProgressTest, CountersBehindTheirFilesAreSetFromThemAtStart) {
    // Builds the files that all the cases share: one full chapter, one full book, and three Bible
    // entries worth 1 + 2 + 1 = 4 verses. The cases change only the stored counters, never these
    // files.
    for (int l = 0; l < 5; ++l) progress.SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    for (int s = 0; s < 3; ++s) {
        for (int l = 0; l < Zenivo::Utils::GetNumLevels(11, s); ++l) {
            progress.SaveDoneVerse(ModeType::BOOK, 11, s, l);
        }
    }
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 0);
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 1);  // two verses
    progress.SaveDoneVerse(ModeType::BIBLE, 2, 0, 0);
    ASSERT_EQ(Prefs::randomChapterProgress.Get(), 1);
    ASSERT_EQ(Prefs::randomBookProgress.Get(), 1);
    ASSERT_EQ(Prefs::randomBibleProgress.Get(), 4);

    struct Case {
        const char* name;
        int32_t chapter, book, bible;  // stored before the start
        int32_t bibleEntries;          // entries the Bible counter accounts for; -1 not stored
        int32_t chapterAfter, bookAfter, bibleAfter;
    };
    // In "two entries behind" the counter stands at 1 verse for 1 entry; the two entries it missed
    // add 2 + 1 and give 4. In "a reset cut short" 7 entries are stored but the file has 3, and
    // the result is the file's 4 verses.
    const Case cases[] = {
        {"in agreement", 1, 1, 4, 3, 1, 1, 4},
        // The last save cut short: the Bible counter and its entries both one entry behind.
        {"each one save behind", 0, 0, 3, 2, 1, 1, 4},
        {"two entries behind", 1, 1, 1, 1, 1, 1, 4},
        // An older save keeps no entries count: the file's verses are counted whole.
        {"above the file, an older save", 3, 2, 9, -1, 3, 2, 4},
        {"a reset cut short", 1, 1, 4, 7, 1, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::randomChapterProgress = c.chapter;
        Prefs::randomBookProgress = c.book;
        Prefs::randomBibleProgress = c.bible;
        if (c.bibleEntries < 0) {
            // Removing the key is not the same as storing 0: it stands for a save that never had
            // this count.
            SecurePrefs::DeleteKey(Prefs::randomBibleEntries.Key());
        } else {
            Prefs::randomBibleEntries = c.bibleEntries;
        }
        engine::Log::Clear();
        // Clears the engine, so that the component added next begins with nothing read, as at the
        // start of the program.
        engine::Engine::Reset();
        auto* object = engine::GameObject::Create("progress");
        auto* started = object->AddComponent<RPC>();  // the start reads no file yet
        EXPECT_EQ(Prefs::randomChapterProgress.Get(), c.chapter);
        // The first question about a mode reads its file and sets its counter.
        EXPECT_EQ(started->Completed(ModeType::CHAPTER), c.chapterAfter);
        EXPECT_EQ(started->Completed(ModeType::BOOK), c.bookAfter);
        EXPECT_EQ(started->Completed(ModeType::BIBLE), c.bibleAfter);
        EXPECT_EQ(Prefs::randomChapterProgress.Get(), c.chapterAfter);
        EXPECT_EQ(Prefs::randomBookProgress.Get(), c.bookAfter);
        EXPECT_EQ(Prefs::randomBibleProgress.Get(), c.bibleAfter);
        EXPECT_EQ(Prefs::randomBibleEntries.Get(), 3);
        // The book counter needs no part of its own: in the one case where it changes, the chapter
        // counter changes too. In "a reset cut short" only the number of entries is corrected, and
        // no line is expected for that.
        const bool changed = c.chapter != c.chapterAfter || c.bible != c.bibleAfter;
        EXPECT_EQ(engine::Log::Contains("set from the file"), changed);
        engine::Engine::Reset();
    }
}

TEST_F(RandomProgressTest, TheLiveInstanceIsTheLastCreated) {
    engine::Engine::Reset();
    auto* object = engine::GameObject::Create("progress");
    auto* controller = object->AddComponent<RPC>();
    EXPECT_EQ(RPC::instance(), controller);
    engine::GameObject::Destroy(object);
    // The check for no instance comes only after one frame has been stepped, to let the
    // destruction take effect.
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(RPC::instance(), nullptr);
    engine::Engine::Reset();
}

}  // namespace

// A fault that fails every write for a while (a full disk, a folder that cannot be written, a
// read-only mount): the verses played during it stay in the index and the counters, and the
// first write that succeeds afterwards (the next verse, the next preference save, the end of the
// controller at exit) writes every one of them, in order; the next start reads them all.
TEST_F(RandomProgressTest, ProgressPlayedWhileWritesFailIsWrittenByTheNextGoodWrite) {
    enum class Then { NextVerse, NextSave, Exit };
    struct Case {
        const char* name;
        int error;
        Then then;
    };
    const Case cases[] = {
        {"full disk, then a verse", ENOSPC, Then::NextVerse},
        {"unwritable folder, then a save", EACCES, Then::NextSave},
        {"read-only mount, then the exit", EROFS, Then::Exit},
        {"full disk, then the exit", ENOSPC, Then::Exit},
    };
    // Nine levels of book 1 in play order; one of them (1, 0, 1) holds two verses.
    std::vector<ProgressIndex::Level> order;
    for (int32_t s = 0; s < 3; ++s) {
        for (int32_t l = 0; l < 3; ++l) order.push_back({1, s, l});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {RPC::CHAPTER_FILE, RPC::BOOK_FILE, RPC::BIBLE_FILE}) {
            std::filesystem::remove(dir / f);
        }
        Prefs::randomBibleProgress = 0;
        SecurePrefs::DeleteKey(Prefs::randomBibleEntries.Key());
        ASSERT_TRUE(SecurePrefs::Save());
        engine::Engine::Reset();
        auto* live = engine::GameObject::Create("progress")->AddComponent<RPC>();
        std::string expected = "|";
        size_t played = 0;
        auto play = [&](size_t n) {
            for (size_t i = 0; i < n; ++i, ++played) {
                const auto& at = order[played];
                live->SaveDoneVerse(ModeType::BIBLE, at.world, at.subworld, at.level);
                live->SaveDoneVerse(ModeType::BOOK, at.world, at.subworld, at.level);
                expected += ProgressIndex::EntryText(at);
            }
        };
        play(2);
        engine::DataFolder::SetWriteFault(c.error);
        play(4);
        // The game knows every verse; the disk holds those before the fault.
        EXPECT_EQ(live->GetDoneLevelsCountInBibleMode(), 6);
        EXPECT_EQ(Prefs::randomBibleProgress.Get(), 7);
        EXPECT_TRUE(live->HasUnwritten());
        EXPECT_EQ(FileText(RPC::BIBLE_FILE), "|1.0.0|1.0.1|");
        engine::DataFolder::SetWriteFault(0);
        switch (c.then) {
            case Then::NextVerse:
                play(1);
                break;
            case Then::NextSave:
                EXPECT_TRUE(SecurePrefs::Save());
                break;
            case Then::Exit:
                engine::Engine::Reset();
                ASSERT_TRUE(SecurePrefs::Save());
                break;
        }
        EXPECT_EQ(FileText(RPC::BIBLE_FILE), expected);
        EXPECT_EQ(FileText(RPC::BOOK_FILE), Lines(67, 1, expected));
        // The next start: nothing lowered, nothing lost.
        const int32_t verses = Prefs::randomBibleProgress.Get();
        EXPECT_EQ(verses, static_cast<int32_t>(played) + 1);
        engine::Engine::Reset();
        ASSERT_TRUE(SecurePrefs::Save());
        engine::PrefStore::Instance().Close();
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
        engine::Log::Clear();
        auto* next = engine::GameObject::Create("progress")->AddComponent<RPC>();
        EXPECT_EQ(next->Completed(ModeType::BIBLE), verses);
        EXPECT_EQ(next->GetDoneLevelsCountInBibleMode(), static_cast<int32_t>(played));
        EXPECT_EQ(next->GetDoneLevelsCountInBookMode(1), static_cast<int32_t>(played));
        for (const auto& line : engine::Log::Lines()) {
            EXPECT_EQ(line.text.find("set from the file"), std::string::npos) << line.text;
        }
        engine::Engine::Reset();
    }
}

// A file read again in the same run (its entries lost to a fault that never cleared) never
// takes the Bible counter below what this run recorded.
TEST_F(RandomProgressTest, ReadingAFileAgainNeverLowersWhatThisRunRecorded) {
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 0);
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 1);
    engine::DataFolder::SetWriteFault(ENOSPC);
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 2);
    progress.Reload();  // the unwritten entry is dropped, with a log line
    engine::DataFolder::SetWriteFault(0);
    EXPECT_TRUE(engine::Log::Contains("drops progress that could not be written"));
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 2);
    EXPECT_EQ(Prefs::randomBibleProgress.Get(), 4);
    EXPECT_EQ(progress.Completed(ModeType::BIBLE), 4);
    // A reset still takes it to 0.
    progress.ResetBible();
    progress.Reload();
    EXPECT_EQ(progress.Completed(ModeType::BIBLE), 0);
}

// A damaged file is replaced only once its original is kept aside; a fault on the way keeps both.
TEST_F(RandomProgressTest, ADamagedFileIsKeptAsideOnceEvenWhenWritesFailFirst) {
    WriteFile(RPC::BIBLE_FILE, "|1.0.0|junk|");
    engine::DataFolder::SetWriteFault(ENOSPC);
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 0, 2);
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 1, 0);
    EXPECT_EQ(FileText(RPC::BIBLE_FILE), "|1.0.0|junk|");
    engine::DataFolder::SetWriteFault(0);
    progress.SaveDoneVerse(ModeType::BIBLE, 1, 1, 1);
    EXPECT_EQ(FileText(RPC::BIBLE_FILE), "|1.0.0|1.0.2|1.1.0|1.1.1|");
    EXPECT_EQ(FileText(std::string(RPC::BIBLE_FILE) + ".corrupt"), "|1.0.0|junk|");
    EXPECT_FALSE(std::filesystem::exists(dir / (std::string(RPC::BIBLE_FILE) + ".corrupt.1")));
}

// A very large Bible file (one level listed 50,000 times, as a long-damaged save might hold)
// is read at once: each level's record is looked up once, its verses counted per entry, and the
// mode is not taken as finished, since one level is done.
TEST_F(RandomProgressTest, AHugeFileOfRepeatedEntriesCountsEachLevelOnce) {
    std::string text = "|";
    for (int i = 0; i < 50000; ++i) text += "1.0.1|";
    WriteFile(RPC::BIBLE_FILE, text);
    EXPECT_EQ(progress.GetDoneLevelsCountInBibleMode(), 50000);
    EXPECT_EQ(progress.DistinctDoneInBibleMode(), 1);
    EXPECT_EQ(progress.Completed(ModeType::BIBLE), 100000);  // a two-verse level
    EXPECT_TRUE(progress.IsVerseDone(ModeType::BIBLE, 1, 0, 1));
    EXPECT_FALSE(progress.IsVerseDone(ModeType::BIBLE, 1, 0, 0));
}
