/*
 * Offers the day's coins in a dialog, or credits them directly when no dialog comes up. Awake
 * hooks the offer to the day action, whose handler calls Show with the configured amount.
 */
#include "services/DailyRewardOffer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"
#include "progress/Prefs.h"
#include "services/DailyRewardDialog.h"
#include "services/DayAction.h"
#include "ui/DialogController.h"

void DailyRewardOffer::Show(int amount, bool firstEver) {
    DialogController* controller = DialogController::instance();
    if (controller && controller->HasTemplate(DialogType::DailyReward)) {
        if (auto* dialog =
                dynamic_cast<DailyRewardDialog*>(controller->GetDialog(DialogType::DailyReward))) {
            // The sentence has to be swapped before SetAmount, which fills in its {0}.
            if (firstEver && !dialog->firstLaunchMessage.empty()) {
                if (auto* m = dialog->messageText.Get()) m->text = dialog->firstLaunchMessage;
            }
            dialog->SetAmount(amount);
            controller->ShowDialog(dialog, DialogShow::STACK);
            // A showing dialog pays when it closes, so crediting here as well would pay twice. One
            // that did not open falls through to the direct credit.
            if (dialog->isShowing) return;
        }
    }
    engine::Log::Info("DailyRewardOffer: no daily reward dialog here; " + std::to_string(amount) +
                      " coins credited at once");
    CurrencyController::CreditBalance(amount);
}

void DailyRewardOffer::Awake() {
    if (auto* action = dayAction.Get()) {
        // The handler may outlive this component, so it holds a Ref it can test.
        engine::Ref<DailyRewardOffer> self(this);
        // Read before the action runs and stores today.
        const bool firstEver = Prefs::GetDayAction(action->actionName) < 0;
        action->onActionReached.Add([self, firstEver] {
            if (!self) return;
            self->offered = true;
            Show(self->amount, firstEver);
        });
    }
}
