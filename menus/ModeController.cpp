#include "menus/ModeController.h"

#include "progress/RandomProgressController.h"

ModeType ModeController::Current() {
    return RandomProgressController::CurrentMode();
}

void ModeController::Set(ModeType mode) {
    RandomProgressController::SetCurrentMode(mode);
}

void ModeController::Awake() {
    if (instance() && instance() != this) return;
    MakeCurrent(this);
}

void ModeController::OnDestroy() {
    ForgetCurrent(this);
}
