#pragma once

#include "ui/TButton.h"

// The music switch: shows whether music is on and switches it (remembered across runs).
class ButtonMusicToggle : public TButton {
  public:
    // Plays the button sound, flips the state and switches the music to it.
    void OnButtonClick() override;

  protected:
    void Start() override;
    // Follows a change of the setting made elsewhere (the Settings dialog).
    void Update() override;
};
