#include "services/DailyRewardOffer.h"

#include <string>

#include "engine/core/Log.h"
#include "play/CurrencyController.h"
#include "services/DailyRewardDialog.h"
#include "services/DayAction.h"
#include "ui/DialogController.h"

void DailyRewardOffer::Show(int amount) {
    DialogController* controller = DialogController::instance();
    if (controller && controller->HasTemplate(DialogType::DailyReward)) {
        if (auto* dialog =
                dynamic_cast<DailyRewardDialog*>(controller->GetDialog(DialogType::DailyReward))) {
            dialog->SetAmount(amount);
            controller->ShowDialog(dialog, DialogShow::STACK);
            if (dialog->isShowing) return;
        }
    }
    engine::Log::Info("DailyRewardOffer: no daily reward dialog here; " + std::to_string(amount) +
                      " coins credited at once");
    CurrencyController::CreditBalance(amount);
}

void DailyRewardOffer::Awake() {
    if (auto* action = dayAction.Get()) {
        engine::Ref<DailyRewardOffer> self(this);
        action->onActionReached.Add([self] {
            if (!self) return;
            self->offered = true;
            Show(self->amount);
        });
    }
}
