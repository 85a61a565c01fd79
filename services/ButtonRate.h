#pragma once

#include "ui/MyButton.h"

// A button that sends the player to the store page to rate the game.
class ButtonRate : public MyButton {
  public:
    // The button sound, then GameLinks::RateGame.
    void OnButtonClick() override;
};
