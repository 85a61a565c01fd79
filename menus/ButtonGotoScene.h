#pragma once

#include <string>

#include "engine/input/Input.h"
#include "ui/MyButton.h"

// A button that moves to another scene and remembers it as the scene to resume at. It can also
// answer a key (the platform's back key), but only while no dialog is showing: an open dialog
// takes the key instead.
class ButtonGotoScene : public MyButton {
  public:
    // The scene to load.
    std::string sceneName;
    // Load through the screen fader.
    bool useScreenFader = false;
    // React to keyCode as to a click.
    bool useKeyCode = false;
    // The key that acts as a click.
    engine::Input::Key keyCode = engine::Input::Key::Back;

    // Plays the button sound, loads sceneName and stores it as "lastSceneVisited".
    void OnButtonClick() override;

  protected:
    void Update() override;
};
