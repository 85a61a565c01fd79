#include "play/ButtonPause.h"

#include "play/AdShortcut.h"
#include "play/PlayActions.h"

void ButtonPause::OnButtonClick() {
    MyButton::OnButtonClick();
    // Opening the pause dialog in the play scene offers an interstitial first.
    if (AdShortcut::instance) AdShortcut::instance->showad();
    PlayActions::OpenPause();
}
