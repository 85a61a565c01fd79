#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// The base of the game's small buttons: when the scene starts it binds its click handler to the
// button it sits on. The handler plays the default button sound; subclasses replace it to act
// and call the base for the sound.
class MyButton : public engine::Component {
  public:
    // The button this sits on (taken from the object when not set).
    engine::Button* button = nullptr;

    // The click handler: plays the default button sound.
    virtual void OnButtonClick();

  protected:
    void Start() override;
};
