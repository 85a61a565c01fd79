#pragma once

#include <string>

namespace engine {

// A message the player must see before the game can open its window (the game is already
// running, say): a desktop message box with an OK button.
class Alert {
  public:
    // Shows the message and waits for OK; false when no message box can be shown (no display).
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace engine
