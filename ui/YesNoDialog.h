#pragma once

#include <functional>
#include <string>

#include "ui/Dialog.h"

// The yes/no question: a dialog with a title, a message and two buttons. Each button runs its
// action (if set), plays the button sound and closes the dialog. Opened through
// DialogController::ShowYesNoDialog.
class YesNoDialog : public Dialog {
  public:
    // Run when the yes button is pressed (may be empty).
    std::function<void()> onYesClick;
    // Run when the no button is pressed (may be empty).
    std::function<void()> onNoClick;
    // How far the message moves up into the title's place when there is no title (set by the
    // template's layout).
    float messageLiftWithoutTitle = 0;

    // The yes button's handler.
    void OnYesClick();
    // The no button's handler.
    void OnNoClick();
    // Puts a text into the title label; an empty title hides the title object.
    void SetTitleText(const std::string& text);
    // Puts a text into the message label.
    void SetMessageText(const std::string& text);
};
