/*
 * Works out the day's coins from the stored run of days and offers them when the bound action
 * fires. The handler attached in Awake calls Show, which fills and opens the reward dialog. That
 * dialog pays when it closes, so Show credits the coins itself only when no dialog came up.
 */
#include "services/DailyRewardOffer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"
#include "progress/DayRun.h"
#include "progress/Prefs.h"
#include "progress/Statistics.h"
#include "services/DailyRewardDialog.h"
#include "services/DayAction.h"
#include "ui/DialogController.h"

int32_t DailyRewardOffer::TodaysAmount(std::span<const int32_t> rewards) {
    return DayRun::Reward(rewards, DayRun::RunDayToday(Statistics::StoredDays(), Statistics::Today()));
}

int32_t DailyRewardOffer::Show(std::span<const int32_t> rewards, bool firstEver) {
    const Statistics::Days days = Statistics::StoredDays();
    const int32_t today = Statistics::Today();
    const int32_t runDay = DayRun::RunDayToday(days, today);
    const int32_t amount = DayRun::Reward(rewards, runDay);
    DialogController* controller = DialogController::instance();
    if (controller && controller->HasTemplate(DialogType::DailyReward)) {
        if (auto* dialog =
                dynamic_cast<DailyRewardDialog*>(controller->GetDialog(DialogType::DailyReward))) {
            // The greeting must replace the message before SetAmount runs, since that call fills
            // in its {0}.
            if (firstEver && !dialog->firstLaunchMessage.empty()) {
                if (auto* m = dialog->messageText.Get()) m->text = dialog->firstLaunchMessage;
            }
            dialog->SetAmount(amount);
            dialog->SetRun(runDay, rewards, DayRun::NeedsForgiveness(days, today));
            controller->ShowDialog(dialog, DialogShow::STACK);
            // A dialog on screen now owes the payment, so returning here prevents a second credit.
            // If it did not open, control falls through to the direct credit.
            if (dialog->isShowing) return amount;
        }
    }
    engine::Log::Info("DailyRewardOffer: no daily reward dialog here; " + std::to_string(amount) +
                      " coins credited at once");
    CurrencyController::CreditBalance(amount);
    return amount;
}

void DailyRewardOffer::Awake() {
    if (auto* action = dayAction.Get()) {
        // The handler holds a Ref rather than a bare pointer, so it can tell when this component
        // is gone and do nothing.
        engine::Ref<DailyRewardOffer> self(this);
        // Read before the action runs and stores today.
        const bool firstEver = Prefs::GetDayAction(action->actionName) < 0;
        action->onActionReached.Add([self, firstEver] {
            if (!self) return;
            self->offered = true;
            Show(self->rewards, firstEver);
        });
    }
}
