#pragma once

#include "ui/TButton.h"

// The sound-effects switch: shows whether effects are on and switches them (remembered).
class ButtonSoundToggle : public TButton {
  public:
    // Plays the button sound, flips the state and switches the effects to it.
    void OnButtonClick() override;

  protected:
    void Start() override;
    // Follows a change of the setting made elsewhere (the Settings dialog).
    void Update() override;
};
