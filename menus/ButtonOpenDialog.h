#pragma once

#include "ui/DialogShow.h"
#include "ui/DialogType.h"
#include "ui/MyButton.h"

// A button that opens a dialog of the scene's dialog controller. Opening the pause dialog in the
// play scene offers an interstitial first.
class ButtonOpenDialog : public MyButton {
  public:
    // The kind of dialog opened.
    DialogType dialogType = DialogType::Settings;
    // How it is shown when another dialog is up.
    DialogShow dialogShow = DialogShow::REPLACE_CURRENT;

    // Plays the button sound and opens the dialog.
    void OnButtonClick() override;
};
