#pragma once

#include <functional>
#include <string>

// A screen of its own for a message the player must read when the game cannot start (no level
// pack, a damaged pack, another copy of the game already running): the title, the text and a
// Quit button (or another action in its place), in the game's look, shown in the window the
// game would have played in.
class MessageScreen {
  public:
    // The scene's name.
    static constexpr const char* SCENE = "Message";
    // Registers the message scene with this title and text (replacing an earlier one).
    static void Register(const std::string& title, const std::string& text);
    // Registers it with a button of this label and action in place of Quit.
    static void Register(const std::string& title, const std::string& text,
                         const std::string& button, std::function<void()> action);
};
