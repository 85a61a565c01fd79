#pragma once

#include <string>
#include <vector>

namespace engine {

class Button;

// The canvas's buttons for a screen reader: the buttons a player could press now (the keyboard
// focus's order, FocusNavigator::Order), each with a name, kept in step with the scene a few
// times a second (every frame on the web, whose frames pause while nothing changes). On the web the page mirrors them as off-screen HTML buttons
// (Module.appControls, one name a line, sent only when the list changed); a press of a mirrored
// button comes back through Press and clicks the real one. A button's name is its
// accessibleName, else what its labels say, else its object's name in words
// ("SettingsButton": "Settings").
class ControlMirror {
  public:
    // Frames between two looks at the scene (off the web).
    static constexpr int PERIOD = 8;

    // One frame (the user-interface system runs it after the focus).
    static void Update();
    // The names mirrored now, in order.
    static const std::vector<std::string>& Names();
    // Clicks the button mirrored at this place, when it is still there to press; false if not.
    static bool Press(int index);
    // The name a button is mirrored with.
    static std::string NameOf(const Button* button);
    // An object's name in words: "SettingsButton" -> "Settings", "MusicVolumeUp" -> "Music
    // volume up".
    static std::string Words(const std::string& objectName);
    // Looks at the scene now and mirrors what it finds (tests, and a scene just loaded).
    static void Refresh();
    // Forgets the mirrored buttons.
    static void Reset();
};

}  // namespace engine
