#include "services/RateDialog.h"

#include "engine/ui/Text.h"
#include "services/GameLinks.h"

void RateDialog::Start() {
    YesNoDialog::Start();
    if (auto* name = storeName.Get()) name->text = "Google Play store!";
}

void RateDialog::OnYesClick() {
    if (!isShowing) return;
    YesNoDialog::OnYesClick();
    GameLinks::RateGame();
}

void RateDialog::OnNoClick() {
    YesNoDialog::OnNoClick();
}
