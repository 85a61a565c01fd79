/*
 * Reads and writes the mode held by RandomProgressController; the component itself stores none, so
 * the static calls work without an instance.
 */
#include "menus/ModeController.h"

#include "progress/RandomProgressController.h"

ModeType ModeController::Current() {
    return RandomProgressController::CurrentMode();
}

void ModeController::Set(ModeType mode) {
    RandomProgressController::SetCurrentMode(mode);
}

const char* ModeController::Name(ModeType mode) {
    switch (mode) {
        case ModeType::CLASSIC:
            return "Classic";
        case ModeType::CHAPTER:
            return "Chapter mode";
        case ModeType::BOOK:
            return "Book mode";
        case ModeType::BIBLE:
            return "Bible mode";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

void ModeController::Awake() {
    // The first holder stays current; a second one does not register itself.
    if (instance() && instance() != this) return;
    MakeCurrent(this);
}

void ModeController::OnDestroy() {
    ForgetCurrent(this);
}
