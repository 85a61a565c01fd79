#pragma once

#include "ui/MyButton.h"

// A button that starts the current scene again, after asking "Do you want to replay the game ?"
// when showConfirmDialog is set (the question stacks over any open dialog).
class ButtonReplay : public MyButton {
  public:
    // The question asked first.
    static constexpr const char* QUESTION = "Do you want to replay the game ?";

    // Ask before replaying.
    bool showConfirmDialog = true;
    // Reload through the screen fader.
    bool useScreenFader = false;

    // Plays the button sound, then asks or replays at once.
    void OnButtonClick() override;
    // Loads the active scene again.
    void Replay();
};
