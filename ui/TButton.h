#pragma once

#include "engine/core/Ref.h"
#include "ui/MyButton.h"

namespace engine {
class GameObject;
}

// A two-state button: it shows its "on" picture while isOn and its "off" picture otherwise. A
// click plays the button sound, flips the state and redraws.
class TButton : public MyButton {
  public:
    // The state.
    bool isOn = true;
    // Shown while on.
    engine::Ref<engine::GameObject> on;
    // Shown while off.
    engine::Ref<engine::GameObject> off;

    // The state.
    bool IsOn() const { return isOn; }
    // Sets the state and redraws.
    void SetIsOn(bool value);
    // Shows the picture of the state.
    void UpdateButton();
    // Plays the button sound, flips the state and redraws.
    void OnButtonClick() override;
};
