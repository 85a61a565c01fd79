/*
 * Handles a book button of the pager: the setters dress it, and a press chooses the next scene
 * from the book and the current mode. The choice travels through shared state, GameState for the
 * verse and Prefs for the page and scene to come back to, so these are written before LoadScene is
 * called.
 */
#include "menus/DivisionChild.h"

#include "content/GameState.h"
#include "content/SceneNames.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "menus/Division.h"
#include "menus/MenuAds.h"
#include "menus/MenuAudio.h"
#include "menus/MenuText.h"
#include "menus/ModeController.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "ui/DialogController.h"

void DivisionChild::Setup(const std::string& name, int32_t worldId) {
    if (nameText) nameText->text = MenuText::Upper(name);
    world = worldId;
}

void DivisionChild::ActivateBottomLine() {
    if (botLine) botLine->SetActive(true);
}

void DivisionChild::SetImage(engine::Color sprite) {
    if (buttonImage) buttonImage->color = sprite;
}

void DivisionChild::SetDone(bool done) {
    if (doneIcon) doneIcon->gameObject()->SetActive(done);
}

void DivisionChild::SetCurrent(bool current) {
    if (currentRim) currentRim->SetActive(current);
}

void DivisionChild::Start() {
    if (button) button->onClick.Add([this] { OnButtonClick(); });
}

void DivisionChild::OnButtonClick() {
    MenuAds::ShowInsterstitial();
    GameState::currentWorld = world;
    if (auto* page = gameObject()->GetComponentInParent<Division>()) {
        // This index counts the Introduction's page even when it is hidden;
        // DivisionsController::PageOfDivision turns it into a pager page.
        Prefs::lastDivisionSelected = page->gameObject()->GetSiblingIndex();
    }
    ModeType mode = ModeController::Current();
    // The Introduction is tested before the mode, so it starts its verse directly in whatever mode
    // is current.
    if (world == 0) {
        // The first chapter of the Introduction not finished yet (the first once all are).
        auto [sub, level] = Prefs::GetUnlockedSubworldAndLevel(0);
        // A finished book's position lies past its last chapter: with 3 chapters, sub 3 is out of
        // range and play restarts at chapter 0, level 0.
        if (sub < 0 || sub >= Zenivo::Utils::GetNumSubworlds(0)) sub = 0, level = 0;
        // The chapter is valid by now, so only a level outside it goes back to the first.
        if (level < 0 || level >= Zenivo::Utils::GetNumLevels(0, sub)) level = 0;
        GameState::currentSubWorld = sub;
        GameState::currentSubWorldName = "Introduction";
        GameState::currentLevel = level;
        Prefs::lastSceneVisited = std::string(SceneNames::SELECT_WORLD);
        SceneLoader::LoadScene(SceneNames::MAIN, true);
        MenuAudio::PlayGameMusic();
        MenuAudio::PlayButton();
    } else if (mode == ModeType::CLASSIC || mode == ModeType::CHAPTER) {
        Prefs::lastSceneVisited = std::string(SceneNames::SELECT_SUBWORLD);
        Prefs::lastWorldVisited = world;
        SceneLoader::LoadScene(SceneNames::SELECT_SUBWORLD, true);
        MenuAudio::PlayButton();
    } else if (mode == ModeType::BOOK) {
        auto* rp = RandomProgressController::instance();
        int32_t done = rp ? rp->DistinctDoneInBookMode(world) : 0;
        // With every verse of the book done, 50 of 50 say, there is none left to play, so the
        // reset question comes up and the scene stays. Without a progress controller the count is
        // 0.
        if (done >= Zenivo::Utils::GetNumLevelsInWorld(world)) {
            if (DialogController* dialogs =
                    DialogController::Require("DivisionChild: the reset question")) {
                dialogs->ShowDialog(DialogType::ResetRandom, DialogShow::REPLACE_CURRENT);
            }
            MenuAudio::PlayButton();
        } else {
            Prefs::lastSceneVisited = std::string(SceneNames::SELECT_WORLD);
            SceneLoader::LoadScene(SceneNames::MAIN, true);
            MenuAudio::PlayButton();
            MenuAudio::PlayGameMusic();
        }
    } else {
        // In the remaining mode a press on a book only makes the sound; no scene is loaded.
        MenuAudio::PlayButton();
    }
}
