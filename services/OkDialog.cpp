/*
 * Fills the scene's OK dialog with a caller's texts and action, shows it, and runs the action on
 * the press before closing.
 */
#include "services/OkDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/DialogController.h"

void OkDialog::OnOkClick() {
    // A press while the dialog is not showing is ignored, so the action cannot run again after the
    // close.
    if (!isShowing) return;
    PlayButton();
    if (onOkClick) onOkClick();
    PlayButton();
    Close();
}

void OkDialog::ShowOkDialog(const std::string& title, const std::string& content,
                            std::function<void()> onOkListener, DialogShow option) {
    DialogController* controller = DialogController::instance();
    if (!controller) return;
    auto* dialog = dynamic_cast<OkDialog*>(controller->GetDialog(DialogType::Ok));
    if (!dialog) return;
    auto setLabel = [](engine::GameObject* obj, const std::string& text) {
        if (!obj) return;
        if (auto* label = obj->GetComponentInChildren<engine::Text>(true)) label->text = text;
        // An empty text hides the whole object, and a later non-empty one turns it back on.
        obj->SetActive(!text.empty());
    };
    setLabel(dialog->title.Get(), title);
    setLabel(dialog->message.Get(), content);
    dialog->onOkClick = std::move(onOkListener);
    controller->ShowDialog(dialog, option);
}
