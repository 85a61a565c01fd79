/*
 * Passes the play screen's requests on to the sound player, the compliment and the dialog
 * controller, keeping no state of its own. A sound is silently dropped when there is no Sound
 * instance, whereas a missing dialog controller is logged. Dialogs opened from here replace the
 * current one instead of stacking on it.
 */
#include "play/PlayActions.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/Compliment.h"
#include "ui/Dialog.h"
#include "ui/DialogController.h"
#include "ui/DialogShow.h"
#include "ui/DialogType.h"
#include "ui/Sound.h"

bool PlayActions::IsDialogShowing() {
    return DialogController::AnyDialogShowing();
}

void PlayActions::PlayButtonSound() {
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}

void PlayActions::PlayMatchSound() {
    if (Sound::instance()) Sound::instance()->Play(Sound::Others::Match, 1.0f);
}

void PlayActions::PlayWrongSound() {
    if (Sound::instance()) Sound::instance()->Play(Sound::Others::Wrong, 1.0f);
}

void PlayActions::PlayExtraSound() {
    if (Sound::instance()) Sound::instance()->Play(Sound::Others::Extra, 1.0f);
}

// The third letter plays Tick1 + 2, and from the seventh on the tick stays at Tick1 + 6. This
// needs seven consecutive tick entries in Sound::Others, starting at Tick1.
void PlayActions::PlayLetterTick(int n) {
    if (n < 1 || !Sound::instance()) return;
    const int step = std::min(n, 7) - 1;
    Sound::instance()->Play(
        static_cast<Sound::Others>(static_cast<int>(Sound::Others::Tick1) + step), 1.0f);
}

void PlayActions::PlayWinSound() {
    if (Sound::instance()) Sound::instance()->Play(Sound::Others::Win, 1.0f);
}

void PlayActions::ShowCompliment(Compliment* compliment) {
    if (compliment) compliment->ShowRandom();
}

namespace {

void ShowDialog(DialogType type) {
    if (DialogController::instance()) {
        DialogController::instance()->ShowDialog(type, DialogShow::REPLACE_CURRENT);
    } else {
        engine::Log::Error("MainEx: no dialog controller to show a dialog");
    }
}

}  // namespace

void PlayActions::OpenShop() {
    ShowDialog(DialogType::Shop);
}

void PlayActions::OpenShop(const std::string& reason) {
    DialogController* dc = DialogController::instance();
    Dialog* shop =
        dc && dc->HasTemplate(DialogType::Shop) ? dc->GetDialog(DialogType::Shop) : nullptr;
    // Without a controller, a template or a dialog the reason is dropped and the plain route is
    // taken, which also logs a missing controller.
    if (!shop) {
        ShowDialog(DialogType::Shop);
        return;
    }
    // The message is filled in before the dialog is shown. An empty reason hides the line
    // altogether.
    if (engine::GameObject* line = shop->message.Get()) {
        if (auto* text = line->GetComponent<engine::Text>()) text->text = reason;
        line->SetActive(!reason.empty());
    }
    dc->ShowDialog(shop, DialogShow::REPLACE_CURRENT);
}

void PlayActions::OpenPause() {
    ShowDialog(DialogType::Pause);
}

void PlayActions::OpenHowToPlay() {
    ShowDialog(DialogType::HowtoPlay);
}
