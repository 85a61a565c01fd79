#pragma once

#include "engine/core/Template.h"
#include "ui/DialogType.h"

class DialogController;

// The dialogs of the menu screens, in the game's look: the progress dialogs of the three random
// modes and the offer to reset a finished chapter, book or Bible.
class MenuDialogs {
  public:
    // The progress dialog of a random mode (ChapterModeInfo, BookModeInfo or BibleModeInfo).
    static engine::Template ModeInfo(DialogType type);
    // The reset offer.
    static engine::Template ResetRandom();
    // Registers the menu dialogs on the controller.
    static void Register(DialogController* controller);
};
