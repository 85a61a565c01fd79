#include <string>

#include "content/Utils.h"
#include "engine/ui/Text.h"
#include "menus/CompletionDialog.h"
#include "menus/PreviewVerseController.h"
#include "play/CurrencyBallance.h"
#include "play/CurrencyController.h"
#include "progress/CompletionRewards.h"
#include "progress/Statistics.h"
#include "progress/UnitStarts.h"
#include "tests/menus/MenuFixture.h"
#include "ui/Celebration.h"

// The cards of a finished chapter, book and the whole Bible: each shows once, on the preview of
// the verse that finished it, with what it paid arriving on its balance.
class CompletionCardTest : public MenuFixture {
  protected:
    // Finishes a level in a mode and lets the preview bring its card up.
    PreviewVerseController* Finish(ModeType mode, int32_t w, int32_t s, int32_t l) {
        SetMode(mode);
        GameState::currentWorld = w;
        GameState::currentSubWorld = s;
        GameState::currentLevel = l;
        EXPECT_TRUE(engine::Engine::LoadSceneNow("PreviewVerse"));
        driver.StepSeconds(PreviewVerseController::COMPLETION_DELAY + 0.6f);
        return All<PreviewVerseController>()[0];
    }
    // The finishing card on screen, or null.
    static CompletionDialog* Card() {
        DialogController* dc = DialogController::instance();
        return dc ? dynamic_cast<CompletionDialog*>(dc->current.Get()) : nullptr;
    }
    static std::string TextOf(engine::Text* t) { return t ? t->text : "(none)"; }
    // Closes the card with its button.
    void CloseCard() {
        ASSERT_NE(Card(), nullptr);
        Tap(Card()->gameObject()->FindChild("Card")->FindChild("Continue"));
    }
    // Marks every level of the pack done in a mode but the one given.
    void AllDoneBut(ModeType mode, int32_t keepW, int32_t keepS, int32_t keepL) {
        for (int32_t w = 1; w < Zenivo::Utils::GetNumWorlds(); ++w) {
            for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
                for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s); ++l) {
                    if (w == keepW && s == keepS && l == keepL) continue;
                    Progress()->SaveDoneVerse(mode, w, s, l);
                }
            }
        }
    }
};

TEST_F(CompletionCardTest, EachFinishingShowsItsCardOnceAndPaysOnce) {
    const int32_t gen1Last = Zenivo::Utils::GetNumLevels(1, 0) - 1;
    const int32_t lastSub = Zenivo::Utils::GetNumSubworlds(1) - 1;
    const int32_t lastLevel = Zenivo::Utils::GetNumLevels(1, lastSub) - 1;
    const int32_t book = CompletionRewards::BookAmount(Zenivo::Utils::GetNumSubworlds(1));
    struct Case {
        const char* what;
        ModeType mode;
        int32_t w, s, l;
        DialogType type;
        std::string name;
        int32_t coins;
        int level;
    };
    const Case cases[] = {
        {"a classic chapter", ModeType::CLASSIC, 1, 0, gen1Last, DialogType::ChapterComplete,
         "Genesis 1", CompletionRewards::CHAPTER, 1},
        // The book's last verse finishes its last chapter too: the book's card pays both.
        {"a classic book", ModeType::CLASSIC, 1, lastSub, lastLevel, DialogType::BookComplete,
         "Genesis", CompletionRewards::CHAPTER + book, 2},
        {"the Bible in the Bible mode", ModeType::BIBLE, 19, 22, 0, DialogType::BibleComplete,
         "The whole Bible", CompletionRewards::BIBLE, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMode(c.mode);
        if (c.mode == ModeType::BIBLE) AllDoneBut(c.mode, c.w, c.s, c.l);
        const int32_t before = CurrencyController::GetBalance();
        PreviewVerseController* preview = Finish(c.mode, c.w, c.s, c.l);
        EXPECT_EQ(preview->paid, c.coins);
        EXPECT_EQ(CurrencyController::GetBalance(), before + c.coins);
        CompletionDialog* card = Card();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(DialogController::instance()->IsDialogShowing(c.type));
        EXPECT_EQ(TextOf(card->nameText.Get()), c.name);
        EXPECT_EQ(TextOf(card->rewardText.Get()), "+" + std::to_string(c.coins));
        ASSERT_NE(card->celebration.Get(), nullptr);
        EXPECT_TRUE(card->celebration->Played());
        EXPECT_EQ(card->celebration->Bursts(), c.level == 3 ? 4 : c.level);
        EXPECT_EQ(card->celebration->Rays() > 0, c.level >= 2);
        EXPECT_EQ(card->celebration->Confetti() > 0, c.level == 3);
        // The card's balance counts from before the payment to the stored balance.
        driver.StepSeconds(2.0f);
        EXPECT_EQ(TextOf(card->balance->gameObject()->GetComponent<engine::Text>()),
                  std::to_string(CurrencyController::GetBalance()));
        EXPECT_FALSE(card->balance->Busy());
        CloseCard();
        EXPECT_EQ(Card(), nullptr);
        // The same verse finished again: no card, no coins.
        const int32_t after = CurrencyController::GetBalance();
        if (c.mode == ModeType::BIBLE) Progress()->ResetBible();
        if (c.mode == ModeType::BIBLE) AllDoneBut(c.mode, c.w, c.s, c.l);
        EXPECT_EQ(Finish(c.mode, c.w, c.s, c.l)->paid, 0);
        EXPECT_EQ(Card(), nullptr);
        EXPECT_EQ(CurrencyController::GetBalance(), after);
    }
}

TEST_F(CompletionCardTest, ARandomModesChapterAndItsDaysAreTold) {
    const int32_t n = Zenivo::Utils::GetNumLevels(1, 0);
    const int32_t today = Statistics::Today();
    SetMode(ModeType::CHAPTER);
    // Genesis 1 begun three days ago in the chapter mode, every verse but the first done.
    UnitStarts::Begin(ModeType::CHAPTER, 1, 0, today - 2);
    for (int32_t l = 1; l < n; ++l) Progress()->SaveDoneVerse(ModeType::CHAPTER, 1, 0, l);
    Finish(ModeType::CHAPTER, 1, 0, 0);
    CompletionDialog* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shown.kind, CompletionDialog::Kind::Chapter);
    EXPECT_EQ(TextOf(card->modeText.Get()), "Chapter mode");
    const int32_t verses = CompletionDialog::ChapterVerses(1, 0);
    EXPECT_EQ(TextOf(card->doneText.Get()), std::to_string(verses) + " verses in 3 days");
}

TEST_F(CompletionCardTest, TheLinesOfWhatWasDone) {
    const struct {
        int32_t verses, days;
        const char* line;
    } cases[] = {{31, 3, "31 verses in 3 days"},
                 {31, 1, "31 verses in one day"},
                 {1533, -1, "1,533 verses"},
                 {31102, 1200, "31,102 verses in 1,200 days"},
                 {1, 1, "1 verse in one day"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CompletionDialog::DoneLine(c.verses, c.days), c.line);
    }
    // Days count both ends, and a clock set back counts as the same day.
    UnitStarts::Begin(ModeType::BOOK, 5, 0, 100);
    UnitStarts::Begin(ModeType::BOOK, 5, 1, 90);  // later verses never move the start back
    EXPECT_EQ(UnitStarts::BookDays(ModeType::BOOK, 5, 100), 1);
    EXPECT_EQ(UnitStarts::BookDays(ModeType::BOOK, 5, 109), 10);
    EXPECT_EQ(UnitStarts::BookDays(ModeType::BOOK, 5, 95), 1);
    EXPECT_EQ(UnitStarts::ChapterDays(ModeType::BOOK, 5, 1, 91), 2);
    EXPECT_EQ(UnitStarts::BookDays(ModeType::CHAPTER, 5, 100), -1);
}
