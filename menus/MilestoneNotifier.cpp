/*
 * Turns milestone events into a toast at once and a queued id, which Update later opens as a card.
 */
#include "menus/MilestoneNotifier.h"

#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "menus/MilestoneDialog.h"
#include "progress/Milestones.h"
#include "ui/DialogController.h"
#include "ui/Toast.h"

void MilestoneNotifier::Earned(const std::string& id, const std::string& title) {
    if (Toast::instance()) Toast::instance()->ShowMessage("Milestone earned: " + title, toastTime);
    pending.push_back(id);
}

void MilestoneNotifier::Awake() {
    MakeCurrent(this);
    // The callback captures this, so OnDestroy has to remove it before the object goes.
    listenerId_ = Milestones::AddListener(
        [this](const Milestones::Milestone& m) { Earned(m.id, m.title); });
}

void MilestoneNotifier::Update() {
    // One id is taken at a time; the next waits until that card is closed.
    if (pending.empty() || engine::Engine::ActiveSceneName() == SceneNames::MAIN) return;
    DialogController* controller = DialogController::instance();
    if (!controller || DialogController::AnyDialogShowing()) return;
    // Copied, because pop_front ends the life of the front element.
    const std::string id = pending.front();
    pending.pop_front();
    MilestoneDialog::Show(id);
}

void MilestoneNotifier::OnDestroy() {
    if (listenerId_ >= 0) Milestones::RemoveListener(listenerId_);
    ForgetCurrent(this);
}
