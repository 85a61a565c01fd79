#include "services/ShowRateDialog.h"

#include "progress/CUtils.h"
#include "ui/DialogController.h"
#include "ui/Timer.h"

void ShowRateDialog::Show() {
    if (CUtils::IsGameRated()) return;
    Timer::Schedule(this, DELAY, [] {
        if (DialogController::instance) {
            DialogController::instance->ShowDialog(DialogType::RateGame,
                                                   DialogShow::REPLACE_CURRENT);
        }
    });
}
