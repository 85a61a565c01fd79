#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "content/Const.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Announcer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/Cell.h"
#include "play/CurrencyController.h"
#include "play/ExtraWord.h"
#include "play/WordRegionEx.h"
#include "progress/Prefs.h"
#include "puzzle/GameLevel.h"
#include "tests/play/PlayScene.h"
#include "ui/DialogController.h"
#include "ui/DialogType.h"

namespace {

class WordRegionTest : public PlayScene {
  protected:
    engine::Color Bubble() const { return TextPreview::instance()->backgroundRT->color; }
    const TextPreview& Preview() const { return *TextPreview::instance(); }
    int RevealedCells(const LineWordEx* row) const {
        int n = 0;
        for (int i = 0; i < static_cast<int>(row->answer.size()); ++i) n += row->cells[i]->isShown;
        return n;
    }
};

TEST_F(WordRegionTest, BatchesRunShortestFirstInTheGridTheirSizeNeeds) {
    Start(1, 0, 0);  // in the god created heaven and earth: 5 short words, 2 long
    const WordRegionEx* region = WordRegionEx::instance();
    for (int batch = 0; batch < 2; ++batch) {
        std::vector<std::string> shown;
        for (size_t i = 0; i < region->batchSize; ++i)
            shown.push_back(region->ActiveLines()[i]->answer);
        if (shown.size() == 5) {
            EXPECT_FALSE(region->InOneColumn());
            EXPECT_EQ(shown, (std::vector<std::string>{"IN", "AND", "GOD", "THE", "EARTH"}));
        } else {
            EXPECT_TRUE(region->InOneColumn());
            EXPECT_EQ(shown, (std::vector<std::string>{"HEAVEN", "CREATED"}));
        }
        // Rows beyond the batch stay hidden; a row shows exactly its word's cells.
        for (size_t i = 0; i < region->ActiveLines().size(); ++i) {
            const LineWordEx* row = region->ActiveLines()[i];
            EXPECT_EQ(row->gameObject()->activeSelf(), i < region->batchSize);
            if (i >= region->batchSize) continue;
            for (size_t c = 0; c < row->cells.size(); ++c) {
                EXPECT_EQ(row->cells[c]->gameObject()->activeSelf(), c < row->answer.size());
            }
        }
        const size_t words = region->batchSize;
        for (size_t w = 0; w < words; ++w) PlayCurrent();
    }
    EXPECT_TRUE(MainController::instance()->isGameComplete);
}

TEST_F(WordRegionTest, TheCurrentWordRevealsItsRowAndReportsOnceAfterTheFlight) {
    Start(1, 0, 0);
    const std::string word = Current();
    LineWordEx* row = Row(word);
    ASSERT_NE(row, nullptr);
    Spell(word);  // the release runs in the last frame
    EXPECT_TRUE(row->isShown);
    EXPECT_EQ(Bubble(), Preview().answerColor);
    // Answered: the hint has nothing to sell from now until the next word.
    EXPECT_FALSE(HintButton()->interactable);
    // The report (the wheel cleared) comes (n - 1) x 0.1 + 0.2 + 0.15 seconds after the answer.
    const float expected = (word.size() - 1) * 0.1f + 0.35f;
    long start = driver.frames();
    ASSERT_TRUE(driver.StepUntil([] { return Pan::instance()->letterTexts.empty(); }, 120));
    const float took = (driver.frames() - start) / 60.0f;
    EXPECT_NEAR(took, expected, 2.5f / 60);
    // Half a second later exactly one new word is on the wheel.
    driver.StepSeconds(0.45f);
    EXPECT_FALSE(HintButton()->interactable);
    driver.StepSeconds(0.1f);
    EXPECT_TRUE(HintButton()->interactable);
    EXPECT_EQ(offered, 1);
    driver.StepSeconds(1);
    EXPECT_TRUE(HintButton()->interactable);
    EXPECT_EQ(offered, 1);
}

TEST_F(WordRegionTest, ARevealedWordSpelledAgainShowsTheExistColour) {
    Start(1, 0, 0);
    const std::string word = Current();
    Spell(word);
    driver.Step();
    Spell(word);  // the reveal is still playing: the letters are still on the wheel
    EXPECT_EQ(Bubble(), Preview().existColor);
    EXPECT_EQ(Prefs::extraProgress.Get(), 0);
}

TEST_F(WordRegionTest, AShorterHiddenWordFromTheWheelIsNeitherRevealedNorCounted) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("earth"));
    const bool theShown = Row("the")->isShown;
    Spell("THE");
    EXPECT_EQ(Row("the")->isShown, theShown);
    EXPECT_FALSE(Row("earth")->isShown);
    EXPECT_EQ(Prefs::extraProgress.Get(), 0);
    EXPECT_EQ(Bubble(), Preview().defaultColor);
}

TEST_F(WordRegionTest, DictionaryWordsGetTheMessageOthersTheWrongColour) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("god"));
    Spell("DOG");  // in the dictionary, not in the Bible's word list
    EXPECT_TRUE(ExtraWord::instance()->notWordMessage->activeSelf());
    EXPECT_TRUE(ExtraWord::instance()->isNotWordMessageShowing);
    EXPECT_EQ(Bubble(), Preview().defaultColor);
    Spell("GDO");
    EXPECT_EQ(Bubble(), Preview().wrongColor);
    Spell("G");
    EXPECT_EQ(Preview().GetText(), "G");
    EXPECT_EQ(Bubble(), Preview().wrongColor);
    EXPECT_FALSE(Row("god")->isShown);
    // The message fades in, holds and fades out in 1.1 seconds; a second request meanwhile is
    // dropped.
    driver.StepSeconds(1.2f);
    EXPECT_FALSE(ExtraWord::instance()->isNotWordMessageShowing);
    EXPECT_FLOAT_EQ(ExtraWord::instance()->notWordMessage->alpha(), 0);
}

// A found word's cells take the found fill once their letters are in; the current row's mark
// stays only under cells still waiting for a letter (never under a hinted or landed one).
TEST_F(WordRegionTest, FoundCellsAreFilledAndNoMarkStaysUnderALetter) {
    Start(1, 0, 0);
    CurrencyController::SetBalance(30);
    const std::string word = Upper(Current());
    ASSERT_GE(word.size(), 2u);
    LineWordEx* row = Row(word);
    ASSERT_NE(row, nullptr);
    Tap(HintButton());
    driver.StepSeconds(0.4f);
    ASSERT_TRUE(row->cells[0]->isShown);
    EXPECT_FALSE(row->cells[0]->shine->activeSelf()) << "a mark under the hinted letter";
    EXPECT_FALSE(row->cells[0]->found->activeSelf()) << "a hint alone is not a found word";
    EXPECT_TRUE(row->cells[1]->shine->activeSelf());
    Spell(word);
    const size_t n = word.size();
    ASSERT_TRUE(driver.StepUntil([&] { return row->cells[n - 1]->found->activeSelf(); }, 120));
    for (size_t i = 0; i < n; ++i) {
        EXPECT_TRUE(row->cells[i]->found->activeSelf()) << "cell " << i;
        EXPECT_FALSE(row->cells[i]->shine->activeSelf()) << "cell " << i;
    }
    // A row laid out again for a new word starts plain.
    row->ClearCells();
    for (size_t i = 0; i < n; ++i) EXPECT_FALSE(row->cells[i]->found->activeSelf());
}

// A word that is not one cannot be missed: the bubble turns red, pops and shakes at full
// opacity, the wrong sound plays, and only then does the bubble fade; it comes to rest where it
// was.
TEST_F(WordRegionTest, AWrongWordShakesItsRedBubbleBeforeItFades) {
    engine::SilentBackend& silent = engine::Audio::UseSilent();
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("god"));
    silent.ClearRecords();
    Spell("GDO");
    EXPECT_EQ(Bubble(), Preview().wrongColor);
    EXPECT_GT(silent.LastPlayVolume("wrong"), 0.0f);
    engine::GameObject* bubble = Preview().content.Get();
    const float restY = bubble->localPosition().y;
    float widest = 0, faintest = 1, largest = 0;
    for (float t = 0; t < TextPreview::SHAKE_TIME - 0.08f; t += 1.0f / 60) {
        widest = std::max(widest, std::abs(bubble->localPosition().x));
        largest = std::max(largest, bubble->localScale().x);
        faintest = std::min(faintest, bubble->alpha());
        driver.Step();
    }
    EXPECT_GT(widest, 12.0f) << "the shake is too small to see";
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(faintest, 1.0f) << "the bubble faded while it shook";
    driver.StepSeconds(0.1f + TextPreview::FADE_TIME + 0.1f);
    EXPECT_FALSE(Preview().Shaking());
    EXPECT_FLOAT_EQ(bubble->localPosition().x, 0);
    EXPECT_FLOAT_EQ(bubble->localPosition().y, restY);
    EXPECT_FLOAT_EQ(bubble->localScale().x, 1);
    EXPECT_FLOAT_EQ(bubble->alpha(), 0);
}

// A screen reader hears the verse with its blanks, then each spelled word with its judgement.
TEST_F(WordRegionTest, AScreenReaderHearsTheVerseAndEachSpelledWordJudged) {
    engine::Announcer::Reset();
    Start(1, 0, 0);
    EXPECT_EQ(engine::Announcer::Last().rfind("Verse: ", 0), 0u) << engine::Announcer::Last();
    EXPECT_NE(engine::Announcer::Last().find("blank"), std::string::npos);
    const std::string word = Current();
    Spell(word);
    EXPECT_EQ(engine::Announcer::Last(), word + ": found");
    driver.Step();
    Spell(word);
    EXPECT_EQ(engine::Announcer::Last(), word + ": found already");
    ASSERT_TRUE(PlayUntil("god"));
    for (const auto& [spelled, heard] : std::vector<std::pair<std::string, std::string>>{
             {"DOG", "dog: not a word of the Bible"}, {"GDO", "gdo: not a word"}}) {
        Spell(spelled);
        EXPECT_EQ(engine::Announcer::Last(), heard);
    }
}

TEST_F(WordRegionTest, AHintCostsThreeCoinsAndCountsOnce) {
    Start(1, 0, 0);
    CurrencyController::SetBalance(3);
    LineWordEx* row = Row(Current());
    Tap(HintButton());
    EXPECT_EQ(CurrencyController::GetBalance(), 0);
    EXPECT_EQ(RevealedCells(row), 1);
    EXPECT_TRUE(row->cells[0]->isShown);
    EXPECT_EQ(Prefs::GetNumHint(1, 0, 0), 1);
    // Below the price the shop is asked for and nothing is charged or counted.
    CurrencyController::SetBalance(2);
    engine::Log::Clear();
    Tap(HintButton());
    EXPECT_EQ(CurrencyController::GetBalance(), 2);
    EXPECT_EQ(RevealedCells(row), 1);
    EXPECT_EQ(Prefs::GetNumHint(1, 0, 0), 1);
    // The shop opens instead.
    ASSERT_NE(DialogController::instance(), nullptr);
    EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Shop));
}

TEST_F(WordRegionTest, AHintOnTheLastLetterCompletesTheWordAtOnce) {
    Start(1, 0, 0);
    ASSERT_TRUE(PlayUntil("in"));
    CurrencyController::SetBalance(10);
    Tap(HintButton());
    EXPECT_FALSE(Row("in")->isShown);
    Tap(HintButton());
    EXPECT_TRUE(Row("in")->isShown);
    EXPECT_TRUE(Pan::instance()->letterTexts.empty());
    EXPECT_FALSE(HintButton()->interactable);
    EXPECT_EQ(CurrencyController::GetBalance(), 4);
    // Off between the words, on again with the next one (off for good after the last word).
    ASSERT_TRUE(driver.StepUntil(
        [] { return VerseBot::WheelReady() || MainController::instance()->isGameComplete; }, 120));
    EXPECT_EQ(HintButton()->interactable, !MainController::instance()->isGameComplete);
}

TEST_F(WordRegionTest, HintedLettersStillPoppingWhenTheWordIsSpelledSettleAtTheRowScale) {
    // Hints, then frames before the word is spelled: the answer's flight starts while the hinted
    // letters are still growing, or already shrinking back.
    const struct {
        int hints;
        int framesBeforeSpell;
    } cases[] = {{1, 0}, {1, 12}, {2, 0}, {2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.hints << " hints, " << c.framesBeforeSpell << " frames");
        Start(1, 0, 0);
        ASSERT_TRUE(PlayUntil("god"));
        CurrencyController::SetBalance(9);
        LineWordEx* row = Row("god");
        for (int h = 0; h < c.hints; ++h) Tap(HintButton());
        ASSERT_EQ(RevealedCells(row), c.hints);
        const Cell* untouched = nullptr;
        for (int i = 0; i < 3; ++i) {
            if (!row->cells[i]->isShown) untouched = row->cells[i];
        }
        ASSERT_NE(untouched, nullptr);
        const engine::Vec2 resting = untouched->letterText->gameObject()->localScale();
        driver.Step(c.framesBeforeSpell);
        Spell("god");
        ASSERT_TRUE(row->isShown);
        // The last letter lands after 0.4 seconds and settles 0.3 seconds later, before the
        // next word can clear the batch.
        driver.StepSeconds(0.8f);
        for (int i = 0; i < 3; ++i) {
            const engine::Vec2 scale = row->cells[i]->letterText->gameObject()->localScale();
            EXPECT_NEAR(scale.x, resting.x, 1e-4f) << "cell " << i;
            EXPECT_NEAR(scale.y, resting.y, 1e-4f) << "cell " << i;
        }
    }
}

TEST_F(WordRegionTest, AHintWhileTheRevealPlaysDoesNothing) {
    Start(1, 0, 0);
    CurrencyController::SetBalance(9);
    Spell(Current());
    Tap(HintButton());
    EXPECT_EQ(CurrencyController::GetBalance(), 9);
    EXPECT_EQ(Prefs::GetNumHint(1, 0, 0), 0);
    ASSERT_TRUE(WaitForWheel());
    driver.StepSeconds(1);
    EXPECT_EQ(offered, 1);  // one report: one next word
    EXPECT_TRUE(HintButton()->interactable);
}

TEST_F(WordRegionTest, TwoRowsOfTheSameLettersCompleteTheWordOnce) {
    Start(1, 0, 0);
    CurrencyController::SetBalance(9);
    // A batch holding two words of the same letters, the first of them on offer, and a batch
    // after it.
    WordRegionEx& region = *WordRegionEx::instance();
    GameLevel level;
    level.regularWordsString = "earth|heart|and";
    ASSERT_TRUE(MainController::instance()->Session().Restore(
        level, {{{"earth", "heart"}, {"and"}}, {0}, {0}, {}, {}}));
    offered = 0;
    region.CheckAnswer("HEART");  // out of turn: it answers the word on offer
    region.CheckAnswer("EARTH");  // while that reveal plays
    EXPECT_TRUE(Row("heart")->isShown);
    EXPECT_FALSE(Row("earth")->isShown);
    Tap(HintButton());
    EXPECT_EQ(CurrencyController::GetBalance(), 9);
    EXPECT_EQ(Prefs::GetNumHint(1, 0, 0), 0);
    driver.StepSeconds(2);
    EXPECT_EQ(offered, 1);  // one report: one next word
    EXPECT_TRUE(HintButton()->interactable);
}

// The real pack's Exodus 1:3-4 (level 2:0:2): "and" and "dan" share one batch and one set of
// letters, so either can fill the other's turn.
class AnagramTest : public WordRegionTest {
  protected:
    void SetUp() override {
        WordRegionTest::SetUp();
        const std::string pack = VELMORA_BINARY_DIR "/velmora.pack";
        if (!std::filesystem::exists(pack)) GTEST_SKIP() << pack << " is not built";
        engine::Resources::SetPackFile(pack);
    }
};

TEST_F(AnagramTest, AWordRevealedOutOfTurnIsNeverADeadEndAndEveryHintSellsOrOpensTheShop) {
    for (const int coins : {9, 2}) {
        SCOPED_TRACE(coins);
        Start(2, 0, 2);
        // Play until one of the pair is on offer, then spell the other.
        std::string revealed;
        for (int i = 0; i < 10 && revealed.empty(); ++i) {
            if (Current() == "and" || Current() == "dan") {
                revealed = Current() == "and" ? "dan" : "and";
                Spell(revealed);
                EXPECT_TRUE(Row(revealed)->isShown);
                ASSERT_TRUE(WaitForWheel(200));
            } else {
                PlayCurrent();
            }
        }
        ASSERT_FALSE(revealed.empty());
        // Every later word on offer can be hinted, and the revealed one is never offered.
        int words = 0;
        while (!MainController::instance()->isGameComplete) {
            ASSERT_TRUE(VerseBot::WheelReady());
            ASSERT_NE(Current(), revealed);
            ASSERT_TRUE(HintButton()->interactable);
            CurrencyController::SetBalance(coins);
            LineWordEx* row = Row(Current());
            ASSERT_NE(row, nullptr);
            const int before = RevealedCells(row);
            Tap(HintButton());
            if (coins >= Const::HINT_COST) {
                EXPECT_EQ(CurrencyController::GetBalance(), coins - Const::HINT_COST);
                EXPECT_EQ(RevealedCells(row), before + 1);
            } else {
                EXPECT_EQ(CurrencyController::GetBalance(), coins);
                EXPECT_TRUE(DialogController::instance()->IsDialogShowing(DialogType::Shop));
                DialogController::instance()->CloseCurrentDialog();
                driver.StepSeconds(0.5f);
            }
            ++words;
            Spell(Current());
            driver.StepUntil(
                [] { return VerseBot::WheelReady() || MainController::instance()->isGameComplete; },
                200);
        }
        EXPECT_GE(words, 1);
        engine::Engine::Reset();
    }
}

}  // namespace
