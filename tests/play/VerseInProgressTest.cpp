// The verse in progress: stored after every word and hint, taken up when the level is entered
// again, forgotten once the verse is finished, ignored when it does not fit, and never lost to a
// killed process.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/Cell.h"
#include "play/CurrencyController.h"
#include "play/VerseInProgress.h"
#include "progress/Prefs.h"
#include "tests/play/PlayScene.h"

namespace {

// Runs the saved verse through the real scene: a test plays some words, drops the engine and the
// store, then starts the level with keepInProgress set and compares what comes back. resumedWords
// tells how many found words were taken up, or -1 when no state was.
class VerseInProgressTest : public PlayScene {
  protected:
    // A new process on the same data folder: the store read back from disk, without the save a
    // clean exit makes.
    void Restart() {
        engine::Engine::Reset();
        engine::PrefStore::Instance().Close();
        ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    }
    // Adds up the isShown flags of the batch's rows, a true flag counting as 1.
    static int ShownRows() {
        const WordRegionEx* region = WordRegionEx::instance();
        int n = 0;
        for (size_t i = 0; i < region->batchSize; ++i) n += region->ActiveLines()[i]->isShown;
        return n;
    }
    // Reads the stored text for world 1, subworld 0, level 0 directly, so it works without a
    // running scene.
    static std::optional<VerseInProgress::State> Stored() {
        return VerseInProgress::State::FromText(Prefs::GetVerseState(1, 0, 0));
    }
};

TEST_F(VerseInProgressTest, AVerseQuitAfterTwoWordsAndAHintComesBackAsItWasAndEndsForgotten) {
    SceneList::RegisterAll();  // the preview too, which records the finished verse
    Start(1, 0, 0);
    CurrencyController::SetBalance(9);
    PlayCurrent();
    PlayCurrent();
    const std::string hinted = Current();
    Tap(HintButton());
    ASSERT_EQ(Row(hinted)->RevealedLetters(), 1);
    // The balance of 9 less 3 for one hint leaves 6.
    ASSERT_EQ(CurrencyController::GetBalance(), 6);
    const int rowsBefore = ShownRows();
    const std::vector<std::string> batchBefore = MainController::instance()->Session().Batch();

    Restart();
    EXPECT_EQ(CurrencyController::GetBalance(), 6);
    SceneList::RegisterAll();
    // Without the last argument, Start would forget the very state under test.
    Start(1, 0, 0, true);
    EXPECT_EQ(VerseInProgress::resumedWords, 2);
    EXPECT_EQ(MainController::instance()->Session().Batch(), batchBefore);
    EXPECT_EQ(ShownRows(), rowsBefore);
    // Play goes on with the hinted word, its letter in place and paid for once.
    EXPECT_EQ(Current(), hinted);
    EXPECT_EQ(Row(hinted)->RevealedLetters(), 1);
    EXPECT_EQ(Row(hinted)->cells[0]->letterText->text, Upper(hinted.substr(0, 1)));
    EXPECT_EQ(CurrencyController::GetBalance(), 6);
    // The hint count is stored too, and resuming must not count the restored letter as a second
    // hint.
    EXPECT_EQ(Prefs::GetNumHint(1, 0, 0), 1);

    // The bound counts passes, not frames: one pass through PlayCurrent may itself wait up to 200
    // frames. It ends the loop if the preview never comes.
    for (int frame = 0; frame < 3000 && engine::Engine::ActiveSceneName() == "MainEx"; ++frame) {
        if (VerseBot::WheelReady()) {
            PlayCurrent();
        } else {
            driver.Step();
        }
    }
    ASSERT_EQ(engine::Engine::ActiveSceneName(), "PreviewVerse");
    EXPECT_EQ(Prefs::GetVerseState(1, 0, 0), "");
    // Reading the store back from disk shows that the removal was written, not just held in
    // memory.
    Restart();
    EXPECT_EQ(Prefs::GetVerseState(1, 0, 0), "");
}

TEST_F(VerseInProgressTest, AStateThatDoesNotFitTheLevelIsIgnoredAndTheVerseStartsFresh) {
    Start(1, 0, 0);
    PlayCurrent();
    const std::optional<VerseInProgress::State> good = Stored();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->WordsFound(), 1);
    const struct {
        const char* name;
        // Takes the state by value, so each case edits its own copy of the good one.
        std::function<std::string(VerseInProgress::State)> edit;
    } cases[] = {
        {"not a state", [](VerseInProgress::State) { return std::string("{not json"); }},
        {"another level",
         [](VerseInProgress::State s) {
             s.level = 1;
             return s.ToText();
         }},
        {"another pack's words",
         [](VerseInProgress::State s) {
             // The word list and the batches change together, so they still agree with each other
             // and just the level's own words contradict them.
             s.words += "|zeal";
             s.batches.back().push_back("zeal");
             return s.ToText();
         }},
        {"a batch that is not drawn",
         [](VerseInProgress::State s) {
             s.usedBatches = {7};
             return s.ToText();
         }},
        {"a word drawn twice",
         [](VerseInProgress::State s) {
             s.usedWords = {0, 0};
             return s.ToText();
         }},
        {"a whole word as hinted",
         [](VerseInProgress::State s) {
             // With the found rows cleared, the hint entry is what is left to refuse: row 0 with 9
             // letters shown.
             s.found.clear();
             s.hinted = {{0, 9}};
             return s.ToText();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        Prefs::SetVerseState(1, 0, 0, c.edit(*good));
        // Emptied in each round, so that an "ignored" from an earlier case cannot satisfy the
        // check below.
        engine::Log::Clear();
        Start(1, 0, 0, true);
        EXPECT_EQ(VerseInProgress::resumedWords, -1);
        EXPECT_TRUE(engine::Log::Contains("ignored"));
        EXPECT_EQ(ShownRows(), 0);
        EXPECT_EQ(Prefs::GetVerseState(1, 0, 0), "");
    }
    // The state as stored is taken up.
    engine::Engine::Reset();
    // The unedited state passes through the same text form, which shows that the refusals above
    // come from the edits and not from the round trip.
    Prefs::SetVerseState(1, 0, 0, good->ToText());
    Start(1, 0, 0, true);
    EXPECT_EQ(VerseInProgress::resumedWords, 1);
}

TEST_F(VerseInProgressTest, AProcessKilledRightAfterAWordLosesNothing) {
    // The child opens the store itself: a connection is never carried across fork.
    engine::PrefStore::Instance().Close();
    // The child sends one byte once its word is played; the parent's blocking read makes the kill
    // come after that moment.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        engine::PrefStore::Instance().Open(dir);
        Start(1, 0, 0);
        PlayCurrent();
        // The row count travels as a digit, 1 row as '1', and the parent subtracts '0' to get it
        // back.
        const char found = static_cast<char>('0' + ShownRows());
        if (write(ready[1], &found, 1) != 1) _exit(1);
        for (;;) pause();  // killed here, with no clean exit
    }
    // With the parent's write end closed, a child that dies early makes read return 0 instead of
    // blocking for good.
    close(ready[1]);
    char found = 0;
    ASSERT_EQ(read(ready[0], &found, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Holds if a signal ended the child; its own _exit(1) would fail here. waitpid has also seen
    // it end before the store is opened again.
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_TRUE(engine::PrefStore::Instance().Open(dir));
    const std::optional<VerseInProgress::State> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->WordsFound(), 1);
    Start(1, 0, 0, true);
    EXPECT_EQ(VerseInProgress::resumedWords, 1);
    EXPECT_EQ(ShownRows(), found - '0');
}

TEST_F(VerseInProgressTest, ARandomModeTakesUpItsVerseInProgressFirst) {
    SetMode(ModeType::CHAPTER);
    Start(1, 0, 0);
    // Taken from the controller, because a random mode may choose another verse than the one
    // passed to Start.
    const MainController::Verse first{MainController::instance()->world,
                                      MainController::instance()->subWorld,
                                      MainController::instance()->level};
    PlayCurrent();
    // One match could be a lucky draw; five in a row make that unlikely. No word is played between
    // runs, so the resumed count stays at 1.
    for (int run = 0; run < 5; ++run) {
        Restart();
        SetMode(ModeType::CHAPTER);
        Start(1, 0, 0, true);
        EXPECT_EQ(MainController::instance()->level, first.level);
        EXPECT_EQ(VerseInProgress::resumedWords, 1);
    }
}

}  // namespace
