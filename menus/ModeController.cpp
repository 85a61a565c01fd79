/*
 * Keeps one current mode holder and routes static reads and writes to it; without one, Set is
 * dropped.
 */
#include "menus/ModeController.h"

#include "progress/RandomProgressController.h"

ModeType ModeController::Current() {
    return instance() ? instance()->currentMode : ModeType::CLASSIC;
}

void ModeController::Set(ModeType mode) {
    if (instance()) instance()->currentMode = mode;
}

void ModeController::Awake() {
    // A second holder leaves the first one's mode untouched.
    if (instance() && instance() != this) return;
    MakeCurrent(this);
    // The holder takes over the mode in force (CLASSIC at launch).
    currentMode = RandomProgressController::CurrentMode();
    // Set after the read above, so that read is not answered from this holder's own default.
    RandomProgressController::SetModeSource([] { return Current(); });
}

void ModeController::OnDestroy() {
    ForgetCurrent(this);
}
