#pragma once

#include <cstdint>

#include "ui/MyButton.h"

// A button that loads a scene by its build index, with or without the screen fade.
class ButtonPlay : public MyButton {
  public:
    // Build index of the scene to load.
    int32_t gotoIndex = 1;
    // Load through the screen fade.
    bool useScreenFader = false;

    // Plays the click and loads the scene.
    void OnButtonClick() override;
};
