/*
 * Turns a click into a scene reload, at once or from the dialog's yes answer.
 */
#include "flow/ButtonReplay.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "flow/SceneLoader.h"
#include "ui/DialogController.h"

void ButtonReplay::OnButtonClick() {
    MyButton::OnButtonClick();
    if (!showConfirmDialog) {
        Replay();
        return;
    }
    if (!DialogController::instance()) {
        engine::Log::Error("ButtonReplay: the scene has no dialog controller to ask with");
        return;
    }
    // The button may be gone when the answer comes, so the callback tests a Ref and keeps its own
    // copy of the fader choice.
    engine::Ref<ButtonReplay> self(this);
    bool fade = useScreenFader;
    DialogController::instance()->ShowYesNoDialog(
        "", QUESTION,
        [self, fade] {
            if (self) {
                self->Replay();
            } else {
                SceneLoader::ReloadScene(fade);
            }
        },
        nullptr, DialogShow::STACK);
}

void ButtonReplay::Replay() {
    SceneLoader::ReloadScene(useScreenFader);
}
