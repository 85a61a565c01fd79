#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}
class DialogController;

// The dialog templates every screen shares, in the game's look. Register puts them into a
// dialog controller's table; features with dialogs of their own register theirs the same way
// (DialogController::SetTemplate).
class CommonDialogs {
  public:
    // The yes/no question: a title, a message of up to three lines, "Yes" and "No".
    static engine::Template YesNo();
    // The meaning card: the word as its title, the headword line, the meaning and "Close".
    static engine::Template Meaning();
    // Registers every shared template on the controller.
    static void Register(DialogController* controller);
    // The settings card: switches, volumes, verse text size and a credits page.
    static engine::Template Settings();
    // Adds the dialog layer to a screen: the dim overlay, the dialog controller (with the common
    // dialog templates registered) and the toast, in that order, above what the canvas holds.
    static DialogController* DialogLayer(engine::GameObject* canvas);
};
