/*
 * Turns pointer events into clicks, a state tint and a dip in scale. The press handlers only
 * record the press, and LateUpdate derives the look from it. OnPointerClick and the keyboard both
 * go through Click, which checks interactability at that moment.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Button::Awake() {
    PointerHandler::Awake();
    if (!gameObject()->GetComponent<Graphic>()) {
        auto* hitArea = gameObject()->AddComponent<Image>();
        hitArea->color = Color(1, 1, 1, 0);
    }
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::OnPointerDown(const PointerEvent&) {
    // A press begun while the button is off does not show as pressed, even if the button is
    // switched on during the hold.
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::Click() {
    if (!IsInteractable()) return;
    // Counted first, so listeners already see this click in clickCount.
    ++clicks_;
    onClick.Invoke();
}

void Button::LateUpdate() {
    // A held press shows as pressed only while the pointer is still over the button.
    bool down = pressed_ && UiSystem::ClickHandlerAt(Input::PointerWorld()) == this;
    if (Graphic* g = Target()) {
        // Disabled wins over pressed when a held button is switched off.
        g->tint = !IsInteractable() ? disabledTint : down ? pressedTint : normalTint;
    }
    // The button dips under the finger and comes back when let go.
    if (pressedScale != 1 && down != dipped_) {
        GameObject* go = gameObject();
        // Taken before the tween changes it: a rest scale of 1.5 dips to 1.5 * 0.96 = 1.44.
        if (down) restScale_ = go->localScale();
        dipped_ = down;
        Tween::ScaleTo(go, down ? restScale_ * pressedScale : restScale_, DIP_TIME)
            .SetIgnoreTimeScale();
    }
}

void Button::OnDisable() {
    pressed_ = false;
    if (dipped_) {
        dipped_ = false;
        gameObject()->SetLocalScale(restScale_);
    }
}

}  // namespace engine
