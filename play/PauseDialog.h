#pragma once

#include "ui/Dialog.h"

// The pause dialog of the play screen: go on playing, read how to play, go back to the mode's
// menu, or quit.
class PauseDialog : public Dialog {
  public:
    // Closes the dialog.
    void OnContinueClick();
    // Leaves for the menu scene of the current mode.
    void OnMenuClick();
    // Opens the settings over the pause dialog.
    void OnSettingsClick();
    // Quits the application.
    void OnQuitClick();
    // Closes the dialog (nothing is shared).
    void OnShareClick();
    // Replaces the dialog with the how-to-play dialog.
    void OnHowToPlayClick();
};
