#include "services/RateDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/social/LinkOpener.h"
#include "services/GameLinks.h"

void RateDialog::Start() {
    YesNoDialog::Start();
    // The store page opened is Google Play's on every build (platform::LinkOpener); where it
    // opens in the browser (the desktop, the web) the player is told so.
    if (auto* name = storeName.Get()) name->text = "Google Play store!";
    if (auto* note = browserNote.Get()) {
        note->gameObject()->SetActive(platform::LinkOpener::OpensInBrowser());
    }
}

void RateDialog::OnYesClick() {
    if (!isShowing) return;
    YesNoDialog::OnYesClick();
    GameLinks::RateGame();
}

void RateDialog::OnNoClick() {
    YesNoDialog::OnNoClick();
}
