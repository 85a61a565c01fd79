/*
 * Handles the pause dialog's buttons by closing the dialog, loading a scene or handing over to
 * another dialog through DialogController. Without a controller, settings and how-to-play only
 * sound the button, while quitting goes straight to the engine.
 */
#include "play/PauseDialog.h"

#include "content/GameState.h"
#include "engine/core/Engine.h"
#include "flow/SceneLoader.h"
#include "play/MainController.h"
#include "progress/RandomProgressController.h"
#include "ui/DialogController.h"

void PauseDialog::OnContinueClick() {
    PlayButton();
    Close();
}

void PauseDialog::OnMenuClick() {
    const ModeType mode = RandomProgressController::CurrentMode();
    const std::string scene = MainController::MenuScene(mode, GameState::currentWorld);
    // With no scene name the method returns before the sound and Close, so the dialog stays open.
    if (scene.empty()) return;
    SceneLoader::LoadScene(scene, true);
    PlayButton();
    Close();
}

void PauseDialog::OnSettingsClick() {
    PlayButton();
    DialogController* dc = DialogController::instance();
    if (dc && dc->HasTemplate(DialogType::Settings)) {
        dc->ShowDialog(DialogType::Settings, DialogShow::STACK);
    }
}

void PauseDialog::OnQuitClick() {
    // Leaving the game is asked first, as from the menus.
    DialogController* dc = DialogController::instance();
    if (dc && dc->HasTemplate(DialogType::QuitGame)) {
        PlayButton();
        dc->ShowDialog(DialogType::QuitGame, DialogShow::REPLACE_CURRENT);
        return;
    }
    engine::Engine::Quit();
}

void PauseDialog::OnShareClick() {
    PlayButton();
    Close();
}

void PauseDialog::OnHowToPlayClick() {
    PlayButton();
    if (!DialogController::instance()) return;
    // The pause dialog is replaced only once the other dialog has actually been obtained.
    if (Dialog* howTo = DialogController::instance()->GetDialog(DialogType::HowtoPlay)) {
        DialogController::instance()->ShowDialog(howTo, DialogShow::REPLACE_CURRENT);
    }
}
