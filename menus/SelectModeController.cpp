#include "menus/SelectModeController.h"

#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/MenuAds.h"
#include "menus/MenuAudio.h"
#include "menus/ModeController.h"
#include "menus/SceneNames.h"
#include "progress/CUtils.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "ui/DialogController.h"

void SelectModeController::Next() {
    UpdateButtons();
    MenuAds::ShowBanner();
}

bool SelectModeController::IsClassicDone() {
    int32_t books = Zenivo::Utils::GetNumWorlds() - 1;
    return books > 0 && static_cast<int32_t>(Prefs::GetClassicWorldsCompleted().size()) >= books;
}

bool SelectModeController::IsChapterModeDone() {
    auto* rp = RandomProgressController::instance;
    return rp && rp->AreAllBooksDoneInChapterMode();
}

bool SelectModeController::IsBookModeDone() {
    auto* rp = RandomProgressController::instance;
    return rp && rp->AreAllBooksDoneInBookMode();
}

bool SelectModeController::IsBibleModeDone() {
    auto* rp = RandomProgressController::instance;
    int32_t done = rp ? rp->GetDoneLevelsCountInBibleMode() : 0;
    return done >= Zenivo::Utils::GetTotalNumLevels() - 2;
}

void SelectModeController::MarkGold(engine::Button* button) {
    if (!button) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = goldSprite;
}

void SelectModeController::UpdateButtons() {
    if (IsClassicDone()) MarkGold(classicBtn);
    if (IsChapterModeDone()) MarkGold(chapterBtn);
    if (IsBookModeDone()) MarkGold(bookBtn);
    if (IsBibleModeDone()) MarkGold(bibleBtn);
}

void SelectModeController::ChooseMenuMode(int32_t mode) {
    ModeController::Set(static_cast<ModeType>(mode));
    Prefs::lastModeUsed = mode;
    Prefs::lastSceneVisited = std::string(SceneNames::SELECT_WORLD);
    CUtils::LoadScene(SceneNames::SELECT_WORLD, true);
    MenuAudio::PlayButton();
}

void SelectModeController::OnClassicBtnPress() {
    ChooseMenuMode(static_cast<int32_t>(ModeType::CLASSIC));
}

void SelectModeController::OnChapterBtnPress() {
    ChooseMenuMode(static_cast<int32_t>(ModeType::CHAPTER));
}

void SelectModeController::OnBookBtnPress() { ChooseMenuMode(static_cast<int32_t>(ModeType::BOOK)); }

void SelectModeController::OnBibleBtnPress() {
    ModeController::Set(ModeType::BIBLE);
    if (!IsBibleModeDone()) {
        Prefs::lastModeUsed = static_cast<int32_t>(ModeType::BIBLE);
        Prefs::lastSceneVisited = std::string(SceneNames::SELECT_MODE);
        CUtils::LoadScene(SceneNames::MAIN, true);
        MenuAudio::PlayButton();
        MenuAudio::PlayGameMusic();
        return;
    }
    if (DialogController::instance) {
        DialogController::instance->ShowDialog(DialogType::ResetRandom, DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}

void SelectModeController::OnChapterModeInfoButtonPress() {
    if (DialogController::instance) {
        DialogController::instance->ShowDialog(DialogType::ChapterModeInfo,
                                               DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}

void SelectModeController::OnBookModeInfoButtonPress() {
    if (DialogController::instance) {
        DialogController::instance->ShowDialog(DialogType::BookModeInfo,
                                               DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}

void SelectModeController::OnBibleModeInfoButtonPress() {
    if (DialogController::instance) {
        DialogController::instance->ShowDialog(DialogType::BibleModeInfo,
                                               DialogShow::REPLACE_CURRENT);
    }
    MenuAudio::PlayButton();
}
