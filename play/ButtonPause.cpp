#include "play/ButtonPause.h"

#include "play/AdShortcut.h"
#include "play/MainController.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    // Opening the pause dialog in the play scene offers an interstitial first.
    if (AdShortcut::instance) AdShortcut::instance->showad();
    MainController::OpenPause();
}
