#pragma once

#include "ui/YesNoDialog.h"

// Asks whether to leave the game; yes quits the app, no closes the question.
class QuitGameDialog : public YesNoDialog {
  public:
    // Quits the app.
    void Quit();

  protected:
    void Start() override;
};
