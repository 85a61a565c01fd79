#pragma once

#include <vector>

namespace engine {

class Button;

// Keyboard focus over the buttons of the topmost layer: the buttons a pointer could press now
// (their centre on the canvas reaches them through every overlay), so an open dialog, whose dim
// overlay stops the pointer, takes the focus while it shows and gives it back when it goes
// (dialogs stacked give it back one by one). Each screen (scene) remembers the path of its
// button that had the focus last, so going back to a screen puts the focus where it was.
// Tab and Shift+Tab walk the buttons in reading order (rows top to bottom, left to right in a
// row); the arrows go to the nearest button in their direction; Enter or Space press the focused
// button. A button moved to inside a scroll view is scrolled to the viewport's middle, so the
// keys walk a whole list. The focus shows (and Enter and Space are taken from later readers) only once a focus
// key was used; a pointer press or a typed letter puts it away, so typing on the play screen
// keeps its Enter. The user-interface system runs it every frame after the pointer.
class FocusNavigator {
  public:
    // One frame of keyboard focus (what the user-interface system runs).
    static void Update();
    // The button with the keyboard focus while the focus shows, else null.
    static Button* Focused();
    // The buttons that can take the focus now, in Tab order.
    static std::vector<Button*> Order();
    // Puts the focus away and forgets everything: the buttons dialogs covered, each screen's.
    static void Reset();
};

}  // namespace engine
