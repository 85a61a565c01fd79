#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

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
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++clicks_;
    onClick.Invoke();
}

void Button::LateUpdate() {
    if (Graphic* g = Target()) {
        g->tint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
    }
}

void Button::OnDisable() {
    pressed_ = false;
}

}  // namespace engine
