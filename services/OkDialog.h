#pragma once

#include <functional>
#include <string>

#include "ui/Dialog.h"
#include "ui/DialogShow.h"

// A plain message with one OK button, which runs its action (if any) and closes the dialog.
class OkDialog : public Dialog {
  public:
    // Run when OK is pressed (may be empty).
    std::function<void()> onOkClick;

    // The OK button's handler.
    void OnOkClick();

    // Shows the scene's OK dialog with a title (empty: none), a message and the action.
    static void ShowOkDialog(const std::string& title, const std::string& content,
                             std::function<void()> onOkListener, DialogShow option);
};
