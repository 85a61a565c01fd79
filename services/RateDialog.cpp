#include "services/RateDialog.h"

#include "engine/ui/Text.h"
#include "progress/CUtils.h"

void RateDialog::Start() {
    YesNoDialog::Start();
    if (auto* name = storeName.Get()) name->text = "Google Play store!";
}

void RateDialog::OnYesClick() {
    if (!isShowing) return;
    YesNoDialog::OnYesClick();
    CUtils::RateGame();
}

void RateDialog::OnNoClick() {
    YesNoDialog::OnNoClick();
}
