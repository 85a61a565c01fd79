/*
 * Runs the answer handlers and fills the labels, moving the message as the title comes or goes.
 */
#include "ui/YesNoDialog.h"

#include "engine/ui/Text.h"

namespace {

void SetLabel(engine::GameObject* obj, const std::string& text) {
    if (!obj) return;
    if (auto* label = obj->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

}  // namespace

void YesNoDialog::OnYesClick() {
    if (!isShowing) return;
    // The action runs while isShowing is still true; Close comes last.
    if (onYesClick) onYesClick();
    PlayButton();
    Close();
}

void YesNoDialog::OnNoClick() {
    if (!isShowing) return;
    if (onNoClick) onNoClick();
    PlayButton();
    Close();
}

void YesNoDialog::SetTitleText(const std::string& text) {
    engine::GameObject* obj = title.Get();
    if (!obj) return;
    SetLabel(obj, text);
    bool had = obj->activeSelf();
    bool has = !text.empty();
    obj->SetActive(has);
    // Moves only when the title's visibility changes, so repeated calls don't add up: with a lift
    // of 40, hiding adds 40 to y and showing takes it back.
    if (engine::GameObject* msg = message.Get(); msg && had != has) {
        float lift = has ? -messageLiftWithoutTitle : messageLiftWithoutTitle;
        msg->SetLocalPosition(msg->localPosition() + engine::Vec2{0, lift});
    }
}

void YesNoDialog::SetMessageText(const std::string& text) {
    SetLabel(message.Get(), text);
}
