/*
 * Fills and opens the card for one milestone id. Show gets the dialog from the controller, Set
 * looks up the id and fills whichever widgets are wired, and the card goes on the stack only if
 * Set succeeded.
 */
#include "menus/MilestoneDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/MilestonesDialog.h"
#include "progress/Milestones.h"
#include "ui/DialogController.h"
#include "ui/MilestoneEmblem.h"

bool MilestoneDialog::Set(const std::string& id) {
    const Milestones::Milestone* m = Milestones::Find(id);
    if (!m) return false;
    milestoneId = id;
    // A negative day means not earned: the emblem is shown locked and the date line is empty.
    const int32_t day = Milestones::EarnedDay(*m);
    if (auto* e = emblem.Get()) e->Show(*m, day >= 0, 0);
    if (nameText) nameText->text = m->title;
    if (goalText) goalText->text = m->goal + ".";
    if (dateText) dateText->text = day >= 0 ? "Earned on " + MilestonesDialog::DateText(day) : "";
    return true;
}

void MilestoneDialog::OnCloseClick() {
    if (!isShowing) return;
    PlayButton();
    Close();
}

MilestoneDialog* MilestoneDialog::Show(const std::string& id) {
    DialogController* controller = DialogController::instance();
    if (!controller || !controller->HasTemplate(DialogType::Milestone)) return nullptr;
    auto* dialog = dynamic_cast<MilestoneDialog*>(controller->GetDialog(DialogType::Milestone));
    if (!dialog) return nullptr;
    // The dialog was already obtained for this call, so it is destroyed rather than left behind
    // unshown.
    if (!dialog->Set(id)) {
        engine::GameObject::Destroy(dialog->gameObject());
        return nullptr;
    }
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
