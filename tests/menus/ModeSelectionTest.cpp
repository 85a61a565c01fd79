/*
 * Drives the mode screen through pointer taps and checks what it shows, stores and opens. The
 * tests write progress records, load a scene, tap objects by name, then read back the active
 * scene, the preferences and the open dialog. FillBible brings the Bible mode to the point where
 * pressing its button offers a reset, and Reset reaches the dialog that opens. Progress and
 * preferences are shared with the scenes under test, so they have to be written before the load or
 * press that reads them. The last tests meet the same reset dialog in the book and chapter lists.
 */
#include <string>

#include "content/Utils.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/ModeInfoDialog.h"
#include "menus/ResetRandomDialog.h"
#include "menus/SelectModeController.h"
#include "tests/menus/MenuFixture.h"

// The mode screen: choices, gold marks, the information dialogs and the reset dialog.
class ModeSelectionTest : public MenuFixture {
  protected:
    // Looked up anew at every call, because loading a scene replaces its objects. Indexing [0]
    // needs the mode screen to be loaded already.
    SelectModeController* Controller() { return All<SelectModeController>()[0]; }
    // The gold mark is a colour on the button's target graphic, so comparing it with goldSprite
    // tells whether the mode is shown as finished.
    engine::Color Face(const char* button) {
        return Find(button)->GetComponent<engine::Button>()->targetGraphic->color;
    }
    // Records every level but the given count left over in the Bible mode.
    void FillBible(int32_t left) {
        // SetMode loads Home when there is no mode holder yet, so Progress() below runs with a
        // menu scene already loaded.
        SetMode(ModeType::BIBLE);
        int32_t todo = Zenivo::Utils::GetTotalNumLevels() - left;
        for (int32_t w = 0; w < Zenivo::Utils::GetNumWorlds() && todo > 0; ++w) {
            for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w) && todo > 0; ++s) {
                for (int32_t l = 0; l < Zenivo::Utils::GetNumLevels(w, s) && todo > 0;
                     ++l, --todo) {
                    Progress()->SaveDoneVerse(ModeType::BIBLE, w, s, l);
                }
            }
        }
    }
    ResetRandomDialog* Reset() {
        // The cast gives null both when no dialog is open and when another kind is, so one null
        // check covers both.
        return dynamic_cast<ResetRandomDialog*>(DialogController::instance()->current.Get());
    }
};

TEST_F(ModeSelectionTest, EachModeButtonStoresTheModeAndOpensTheBooks) {
    const std::pair<const char*, ModeType> buttons[] = {{"ClassicButton", ModeType::CLASSIC},
                                                        {"ChapterButton", ModeType::CHAPTER},
                                                        {"BookButton", ModeType::BOOK}};
    for (const auto& [name, mode] : buttons) {
        SCOPED_TRACE(name);
        Load("SelectMode");
        Tap(name);
        EXPECT_EQ(Scene(), "SelectWorld");
        EXPECT_EQ(ModeController::Current(), mode);
        EXPECT_EQ(Prefs::lastModeUsed.Get(), static_cast<int32_t>(mode));
        EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectWorld");
    }
}

TEST_F(ModeSelectionTest, FreshInstallShowsNoGoldAndTheBibleButtonPlaysAtOnce) {
    Load("SelectMode");
    for (const char* b : {"ClassicButton", "ChapterButton", "BookButton", "BibleButton"}) {
        EXPECT_NE(Face(b), Controller()->goldSprite) << b;
    }
    EXPECT_EQ(Controller()->classicText->text, "0 of 66 books finished");
    Tap("BibleButton");
    EXPECT_EQ(Scene(), "MainEx");
    EXPECT_EQ(ModeController::Current(), ModeType::BIBLE);
    EXPECT_EQ(Prefs::lastModeUsed.Get(), 3);
    // The play scene is not remembered: a restart returns to the menu the player came from.
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectMode");
}

TEST_F(ModeSelectionTest, FinishedModesTurnGold) {
    // Book 0 is the introduction and the screen counts 66 books, so the loop starts at 1.
    for (int32_t w = 1; w < Zenivo::Utils::GetNumWorlds(); ++w) Prefs::SetClassicWorldsCompleted(w);
    // The Bible mode already counts as finished with two levels open, so this is the smallest
    // record that turns it gold.
    FillBible(2);
    Load("SelectMode");
    EXPECT_EQ(Face("ClassicButton"), Controller()->goldSprite);
    EXPECT_EQ(Controller()->classicText->text, "Finished \u2013 well done!");
    EXPECT_EQ(Face("BibleButton"), Controller()->goldSprite);
    EXPECT_NE(Face("ChapterButton"), Controller()->goldSprite);
    EXPECT_NE(Face("BookButton"), Controller()->goldSprite);
}

TEST_F(ModeSelectionTest, InformationDialogShowsTheCounterAndItsShare) {
    Prefs::randomBookProgress = 33;
    Load("SelectMode");
    // Several mode buttons have a child named Info, so it is looked up under its own button.
    Tap(Find("BookButton")->FindChild("Info"));
    auto* dialog = dynamic_cast<ModeInfoDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->progressText->text, "33/66");
    EXPECT_FLOAT_EQ(dialog->progressBar->fillAmount, 0.5f);
    Tap(dialog->gameObject()->FindChild("Card/Close"));
    EXPECT_FALSE(DialogController::AnyDialogShowing());
    // The counter changes while the screen stays loaded, so 12/1189 below proves the dialog reads
    // it no earlier than this press.
    Prefs::randomChapterProgress = 12;
    Tap(Find("ChapterButton")->FindChild("Info"));
    dialog = dynamic_cast<ModeInfoDialog*>(DialogController::instance()->current.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->progressText->text, "12/1189");
}

TEST_F(ModeSelectionTest, ResetTexts) {
    EXPECT_EQ(ResetRandomDialog::Question(ResetRandomDialog::ToResetString(ModeType::BIBLE, 0)),
              "You are already done with ALL the verses in the Bible. Are you sure you want to "
              "reset it?");
    // Books are numbered from Genesis as 1, which makes 9 the book of 1 Samuel and 21
    // Ecclesiastes. In the Chapter and Classic modes the same 9 has no effect on the text.
    EXPECT_EQ(ResetRandomDialog::ToResetString(ModeType::BOOK, 21), "whole book of Ecclesiastes");
    EXPECT_EQ(ResetRandomDialog::ToResetString(ModeType::BOOK, 9), "whole book of 1 Samuel");
    EXPECT_EQ(ResetRandomDialog::ToResetString(ModeType::CHAPTER, 9), "this chapter");
    EXPECT_EQ(ResetRandomDialog::ToResetString(ModeType::CLASSIC, 9), "this chapter");
}

TEST_F(ModeSelectionTest, DoneBibleOffersTheResetAndYesStartsAgain) {
    FillBible(2);
    Load("SelectMode");
    Tap("BibleButton");
    ASSERT_EQ(Scene(), "SelectMode");
    ASSERT_NE(Reset(), nullptr);
    EXPECT_EQ(Reset()->resetDialogText->text,
              "You are already done with ALL the verses in the Bible. Are you sure you want to "
              "reset it?");
    EXPECT_EQ(Prefs::lastModeUsed.Get(), 0);  // not stored while the reset is offered
    Tap(Reset()->gameObject()->FindChild("Card/Yes"));
    EXPECT_EQ(Scene(), "MainEx");
    // Yes has to clear both the record of single verses and the stored counter, or the two would
    // disagree.
    EXPECT_EQ(Progress()->GetDoneLevelsCountInBibleMode(), 0);
    EXPECT_EQ(Prefs::randomBibleProgress.Get(), 0);
    EXPECT_EQ(Prefs::lastModeUsed.Get(), 3);
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectMode");
}

TEST_F(ModeSelectionTest, NoLeavesTheRecordAndStepsBack) {
    FillBible(2);
    Load("SelectMode");
    const int32_t done = Progress()->GetDoneLevelsCountInBibleMode();
    Tap("BibleButton");
    ASSERT_NE(Reset(), nullptr);
    Tap(Reset()->gameObject()->FindChild("Card/No"));
    EXPECT_EQ(Scene(), "SelectMode");
    EXPECT_EQ(Progress()->GetDoneLevelsCountInBibleMode(), done);
    EXPECT_EQ(ModeController::Current(), ModeType::CLASSIC);

    // Book mode: a finished book, No sets the current world to 0.
    SetMode(ModeType::BOOK);
    // John has a single level in this pack, so one saved verse finishes the book.
    Progress()->SaveDoneVerse(ModeType::BOOK, 43, 10, 0);
    Prefs::lastDivisionSelected = 6;  // the Gospels
    Load("SelectWorld");
    Tap("Book_43");
    ASSERT_NE(Reset(), nullptr);
    EXPECT_EQ(Reset()->resetDialogText->text,
              "You are already done with whole book of John. Are you sure you want to reset it?");
    Tap(Reset()->gameObject()->FindChild("Card/No"));
    EXPECT_EQ(GameState::currentWorld, 0);
    EXPECT_EQ(Progress()->GetDoneLevelsCountInBookMode(43), 1);
}

TEST_F(ModeSelectionTest, ChapterResetYesEmptiesTheChapterAndPlaysIt) {
    SetMode(ModeType::CHAPTER);
    const int32_t n = Zenivo::Utils::GetNumLevels(19, 22);
    for (int32_t l = 0; l < n; ++l) Progress()->SaveDoneVerse(ModeType::CHAPTER, 19, 22, l);
    GameState::currentWorld = 19;
    Load("SelectSubworld");
    // Tap presses at the button's position, so the list is scrolled and given two frames before
    // that position is read.
    Find("Chapters")->GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0);
    driver.Step(2);
    Tap("Chapter_22");
    ASSERT_NE(Reset(), nullptr);
    EXPECT_EQ(Reset()->toResetString, "this chapter");
    Tap(Reset()->gameObject()->FindChild("Card/Yes"));
    EXPECT_EQ(Scene(), "MainEx");
    EXPECT_EQ(Progress()->GetDoneLevelsCountInChapterMode(19, 22), 0);
    EXPECT_EQ(Prefs::lastSceneVisited.Get(), "SelectSubworld");
}
