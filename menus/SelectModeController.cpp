/*
 * Runs the mode screen: it asks whether each mode is finished, colours the buttons and writes the
 * progress labels from the answers, then reacts to presses. Classic progress comes from Prefs, the
 * three random modes' from RandomProgressController. Choosing a mode sets it in ModeController and
 * records it in Prefs before the next scene is asked for. Classic, chapter and book lead on to the
 * world screen, while the Bible mode goes straight to the game.
 */
#include "menus/SelectModeController.h"

#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAds.h"
#include "menus/MenuAudio.h"
#include "menus/ModeController.h"
#include "menus/ModeInfoDialog.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "ui/DialogController.h"

void SelectModeController::Next() {
    UpdateButtons();
    MenuAds::ShowBanner(SceneNames::SELECT_MODE);
}

bool SelectModeController::IsClassicDone() {
    int32_t books = Zenivo::Utils::GetNumWorlds() - 1;
    // World 0, the Introduction, is left out of the number of books. Without the check for a
    // positive count, an empty catalogue would pass as finished, since 0 >= 0.
    return books > 0 && static_cast<int32_t>(Prefs::GetClassicWorldsCompleted().size()) >= books;
}

bool SelectModeController::IsChapterModeDone() {
    auto* rp = RandomProgressController::instance();
    return rp && rp->AreAllBooksDoneInChapterMode();
}

bool SelectModeController::IsBookModeDone() {
    auto* rp = RandomProgressController::instance();
    return rp && rp->AreAllBooksDoneInBookMode();
}

bool SelectModeController::IsBibleModeDone() {
    auto* rp = RandomProgressController::instance();
    int32_t done = rp ? rp->DistinctDoneInBibleMode() : 0;
    // The total may be missed by two: with 100 levels in the catalogue, 98 distinct ones are
    // enough. Without a progress controller the count is 0.
    return done >= Zenivo::Utils::GetTotalNumLevels() - 2;
}

void SelectModeController::MarkGold(engine::Button* button) {
    if (!button) return;
    engine::Graphic* face = button->targetGraphic.Get();
    // A button with no target graphic of its own is coloured through the Image on its object; with
    // neither, nothing changes.
    if (!face) face = button->gameObject()->GetComponent<engine::Image>();
    if (face) face->color = goldSprite;
}

namespace {

void ShowProgress(engine::Text* label, int32_t count, int32_t total, const char* unit, bool done) {
    // The flag decides the wording, not the two numbers, so a mode judged finished shows the
    // closing words even when its count is below the total.
    if (!label) return;
    label->text = done ? std::string("Finished \u2013 well done!")
                       : std::to_string(count) + " of " + std::to_string(total) + " " + unit;
}

}  // namespace

void SelectModeController::UpdateButtons() {
    // These four questions stay ahead of the labels: asking them makes sure the random progress
    // has been read before its counters are shown.
    bool classic = IsClassicDone();
    bool chapter = IsChapterModeDone();
    bool book = IsBookModeDone();
    bool bible = IsBibleModeDone();
    if (classic) MarkGold(classicBtn);
    if (chapter) MarkGold(chapterBtn);
    if (book) MarkGold(bookBtn);
    if (bible) MarkGold(bibleBtn);
    ShowProgress(classicText, static_cast<int32_t>(Prefs::GetClassicWorldsCompleted().size()),
                 ModeInfoDialog::TOTAL_BOOKS, "books finished", classic);
    // The counters as checked against their files (read by the questions above at the latest).
    auto completed = [](ModeType mode, int32_t stored) {
        auto* rp = RandomProgressController::instance();
        // Without a progress controller the label falls back on the counter kept in Prefs.
        return rp ? rp->Completed(mode) : stored;
    };
    ShowProgress(chapterText, completed(ModeType::CHAPTER, Prefs::randomChapterProgress),
                 ModeInfoDialog::TOTAL_CHAPTERS, "chapters completed", chapter);
    ShowProgress(bookText, completed(ModeType::BOOK, Prefs::randomBookProgress),
                 ModeInfoDialog::TOTAL_BOOKS, "books completed", book);
    ShowProgress(bibleText, completed(ModeType::BIBLE, Prefs::randomBibleProgress),
                 ModeInfoDialog::TOTAL_VERSES, "verses found", bible);
}

void SelectModeController::ChooseMenuMode(int32_t mode) {
    ModeController::Set(static_cast<ModeType>(mode));
    // The mode is remembered as its bare enum number, so renumbering ModeType would change what an
    // already stored value means.
    Prefs::lastModeUsed = mode;
    Prefs::lastSceneVisited = std::string(SceneNames::SELECT_WORLD);
    SceneLoader::LoadScene(SceneNames::SELECT_WORLD, true);
    MenuAudio::PlayButton();
}

void SelectModeController::OnClassicBtnPress() {
    ChooseMenuMode(static_cast<int32_t>(ModeType::CLASSIC));
}

void SelectModeController::OnChapterBtnPress() {
    ChooseMenuMode(static_cast<int32_t>(ModeType::CHAPTER));
}

void SelectModeController::OnBookBtnPress() {
    ChooseMenuMode(static_cast<int32_t>(ModeType::BOOK));
}

void SelectModeController::OnBibleBtnPress() {
    ModeController::Set(ModeType::BIBLE);
    if (!IsBibleModeDone()) {
        Prefs::lastModeUsed = static_cast<int32_t>(ModeType::BIBLE);
        // This screen is remembered rather than the game scene, so a later launch that restores
        // the remembered scene comes back to the choice of mode.
        Prefs::lastSceneVisited = std::string(SceneNames::SELECT_MODE);
        SceneLoader::LoadScene(SceneNames::MAIN, true);
        MenuAudio::PlayButton();
        MenuAudio::PlayGameMusic();
        return;
    }
    // Reached only when the Bible mode is finished: no scene is loaded, and the remembered mode
    // and scene keep their earlier values.
    if (DialogController* dialogs = DialogController::Require("SelectMode: a mode dialog")) {
        dialogs->ShowDialog(DialogType::ResetRandom, DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}

void SelectModeController::OnChapterModeInfoButtonPress() {
    if (DialogController* dialogs = DialogController::Require("SelectMode: a mode dialog")) {
        dialogs->ShowDialog(DialogType::ChapterModeInfo, DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}

void SelectModeController::OnBookModeInfoButtonPress() {
    if (DialogController* dialogs = DialogController::Require("SelectMode: a mode dialog")) {
        dialogs->ShowDialog(DialogType::BookModeInfo, DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}

void SelectModeController::OnBibleModeInfoButtonPress() {
    if (DialogController* dialogs = DialogController::Require("SelectMode: a mode dialog")) {
        dialogs->ShowDialog(DialogType::BibleModeInfo, DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}
