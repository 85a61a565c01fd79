/*
 * Asks for a rating on start and offers to quit on the back key.
 */
#include "services/HomeServices.h"

#include "engine/input/Input.h"
#include "progress/Prefs.h"
#include "services/DailyRewardOffer.h"
#include "services/ShowRateDialog.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"

void HomeServices::Start() {
    if (dailyOffer && dailyOffer->offered) return;
    if (Prefs::GetNumOfEnterScene(sceneName) >= rateFromEntry) {
        if (auto* rate = rateDialog.Get()) rate->Show();
    }
}

void HomeServices::Update() {
    // A back key that a dialog already used this frame must not also open the quit question, as
    // that dialog may have just closed.
    if (!engine::Input::BackKeyDown() || Dialog::BackKeyTakenThisFrame()) return;
    DialogController* controller = DialogController::instance();
    if (!controller || controller->IsDialogShowing()) return;
    controller->ShowDialog(DialogType::QuitGame, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}
