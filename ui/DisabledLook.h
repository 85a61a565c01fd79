#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// Makes a round button's state plain to see: while its button is not interactable the whole
// button (rim, face and icon) is faded, and at full strength again once it is. The button's own
// tint of its face is left out of it, so a disabled button never reads as a pressed one or as a
// button of another colour.
class DisabledLook : public engine::Component {
  public:
    // The opacity of a disabled button.
    static constexpr float DISABLED_ALPHA = 0.35f;

  protected:
    // Takes the tint off the button's face and shows its state.
    void Start() override;
    // Follows the button's state (set when it changes).
    void Update() override;

  private:
    engine::Button* button_ = nullptr;
    int shown_ = -1;
};
