/*
 * On a click, runs the ordinary button response, then the optional interstitial, and last asks for
 * the dialog, which opens only when a dialog controller is found.
 */
#include "menus/ButtonOpenDialog.h"

#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "menus/MenuAds.h"
#include "ui/DialogController.h"

void ButtonOpenDialog::OnButtonClick() {
    MyButton::OnButtonClick();
    if (dialogType == DialogType::Pause && engine::Engine::ActiveSceneName() == SceneNames::MAIN) {
        MenuAds::ShowInsterstitial();
    }
    if (DialogController* dialogs = DialogController::Require("ButtonOpenDialog"))
        dialogs->ShowDialog(dialogType, dialogShow);
}
