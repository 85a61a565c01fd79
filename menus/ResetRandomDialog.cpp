/*
 * Asks whether to reset a finished unit and carries out the answer. Awake binds the yes and no
 * buttons, and Start words the question from the current mode and world. Reset and Decline read
 * the mode again when clicked, so mode and GameState must still describe the offered unit at that
 * time.
 */
#include "menus/ResetRandomDialog.h"

#include "content/BookNames.h"
#include "content/GameState.h"
#include "content/SceneNames.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "menus/MenuAudio.h"
#include "menus/ModeController.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"

std::string ResetRandomDialog::ToResetString(ModeType mode, int32_t world) {
    switch (mode) {
        case ModeType::BIBLE:
            return "ALL the verses in the Bible";
        case ModeType::BOOK:
            return "whole book of " + BookLongName(world);
        // Classic mode also falls here, although Reset does nothing in it.
        default:
            return "this chapter";
    }
}

std::string ResetRandomDialog::Question(const std::string& toReset) {
    return "You are already done with " + toReset + ". Are you sure you want to reset it?";
}

void ResetRandomDialog::Awake() {
    YesNoDialog::Awake();
    onYesClick = [this] { Reset(); };
    onNoClick = [this] { Decline(); };
}

void ResetRandomDialog::Start() {
    YesNoDialog::Start();
    toResetString = ToResetString(ModeController::Current(), GameState::currentWorld);
    if (resetDialogText) resetDialogText->text = Question(toResetString);
}

void ResetRandomDialog::Reset() {
    auto* progress = RandomProgressController::instance();
    std::string remember;
    switch (ModeController::Current()) {
        case ModeType::BIBLE:
            if (progress) progress->ResetBible();
            ModeController::Set(ModeType::BIBLE);
            Prefs::lastModeUsed = static_cast<int32_t>(ModeType::BIBLE);
            remember = SceneNames::SELECT_MODE;
            break;
        case ModeType::BOOK:
            if (progress) progress->ResetBook(GameState::currentWorld);
            remember = SceneNames::SELECT_WORLD;
            break;
        case ModeType::CHAPTER:
            if (progress)
                progress->ResetChapter(GameState::currentWorld, GameState::currentSubWorld);
            remember = SceneNames::SELECT_SUBWORLD;
            break;
        case ModeType::CLASSIC:
            // Classic has no random record to empty, so this leaves before any scene is remembered
            // or loaded.
            return;
    }
    // The remembered scene is the mode's menu, not MAIN, which is what opens now.
    Prefs::lastSceneVisited = remember;
    SceneLoader::LoadScene(SceneNames::MAIN, true);
    MenuAudio::PlayButton();
    MenuAudio::PlayGameMusic();
}

// Takes back the selection that led here: Bible mode falls to classic, book mode returns to world
// 0 and chapter mode to subworld 0. No record is changed and no scene is loaded here.
void ResetRandomDialog::Decline() {
    switch (ModeController::Current()) {
        case ModeType::BIBLE:
            ModeController::Set(ModeType::CLASSIC);
            break;
        case ModeType::BOOK:
            GameState::currentWorld = 0;
            break;
        case ModeType::CHAPTER:
            GameState::currentSubWorld = 0;
            break;
        case ModeType::CLASSIC:
            break;
    }
}
