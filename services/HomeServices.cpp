#include "services/HomeServices.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "play/CurrencyController.h"
#include "progress/Prefs.h"
#include "services/DailyRewardDialog.h"
#include "services/DayAction.h"
#include "services/ShowRateDialog.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"

void HomeServices::ShowDailyReward(int amount) {
    DialogController* controller = DialogController::instance;
    if (controller && controller->HasTemplate(DialogType::DailyReward)) {
        if (auto* dialog =
                dynamic_cast<DailyRewardDialog*>(controller->GetDialog(DialogType::DailyReward))) {
            dialog->SetAmount(amount);
            controller->ShowDialog(dialog, DialogShow::STACK);
            if (dialog->isShowing) return;
        }
    }
    engine::Log::Info("HomeServices: no daily reward dialog here; " + std::to_string(amount) +
                      " coins credited at once");
    CurrencyController::CreditBalance(amount);
}

void HomeServices::Awake() {
    // Bound before any start step, so the action's firing on this entry is seen.
    if (auto* action = dayAction.Get()) {
        engine::Ref<HomeServices> self(this);
        action->onActionReached.Add([self] {
            if (!self) return;
            self->dailyShown_ = true;
            ShowDailyReward(self->dailyReward);
        });
    }
}

void HomeServices::Start() {
    if (dailyShown_) return;
    if (Prefs::GetNumOfEnterScene(sceneName) >= rateFromEntry) {
        if (auto* rate = rateDialog.Get()) rate->Show();
    }
}

void HomeServices::Update() {
    if (!engine::Input::BackKeyDown() || Dialog::BackKeyTakenThisFrame()) return;
    DialogController* controller = DialogController::instance;
    if (!controller || controller->IsDialogShowing()) return;
    controller->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}
