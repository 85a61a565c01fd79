#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A button: a press that goes down on it and is released on it, without dragging, raises
// onClick, when the button is interactable (and no CanvasGroup above turns interaction off).
// A button that is not interactable still takes the press, so nothing behind it is clicked.
// Its target graphic (the first graphic on its object unless set) is tinted by its state; a
// button without any graphic gets a clear image as its hit area.
class Button : public PointerHandler {
  public:
    // Whether the button reacts.
    bool interactable = true;
    // The scale the button dips to while held (1: no dip), and the seconds of the dip.
    float pressedScale = 0.96f;
    static constexpr float DIP_TIME = 0.08f;
    // Raised on a click.
    Event<> onClick;
    // Tints of the target graphic by state.
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic tinted by the state (the first graphic on the object when null).
    Ref<Graphic> targetGraphic;
    // What a screen reader calls the button (ControlMirror); empty: its labels or object name.
    // Buttons that show a state or only a sign name it here ("Music: on", "Music volume down").
    std::string accessibleName;

    // True when the button reacts now (its flag and every group above allow it).
    bool IsInteractable() const;
    // True while a press that went down on the button is held (over it or not).
    bool pressed() const { return pressed_; }
    // Number of clicks so far.
    int clickCount() const { return clicks_; }

    // Presses the button as a click does, when it is interactable (the keyboard's press).
    void Click();

    bool HandlesClick() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Graphic* Target() const;
    bool pressed_ = false;
    // Whether the dip is shown, and the scale to come back to.
    bool dipped_ = false;
    Vec2 restScale_{1, 1};
    int clicks_ = 0;
};

}  // namespace engine
