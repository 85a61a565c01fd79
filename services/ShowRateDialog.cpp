/*
 * Schedules the rating question after a short delay.
 */
#include "services/ShowRateDialog.h"

#include "services/GameLinks.h"
#include "ui/DialogController.h"
#include "ui/Timer.h"

void ShowRateDialog::Show() {
    // Checked when Show is called, not again when the delay ends.
    if (GameLinks::IsGameRated()) return;
    Timer::Schedule(this, DELAY, [] {
        if (DialogController::instance()) {
            DialogController::instance()->ShowDialog(DialogType::RateGame,
                                                     DialogShow::REPLACE_CURRENT);
        }
    });
}
