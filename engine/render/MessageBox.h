#pragma once

#include <string>

namespace engine {

// A message the player must see even when the game cannot start: a dialog of the desktop
// (through SDL), with the text also written to standard error for a terminal or a log.
class MessageBox {
  public:
    // Shows an error message with one button and waits until it is closed; false when no
    // dialog could be shown (no display), in which case only standard error has the text.
    static bool ShowError(const std::string& title, const std::string& text);
};

}  // namespace engine
