#pragma once

#include "ui/MyButton.h"

// The pause button of the play screen: the click sound, then the pause dialog.
class ButtonPause : public MyButton {
  public:
    // Plays the click and opens the pause dialog in place of any other.
    void OnButtonClick() override;
};
