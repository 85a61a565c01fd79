/*
 * Fades the whole object while its button is not interactable, writing the alpha only on a change.
 */
#include "ui/DisabledLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void DisabledLook::Start() {
    button_ = gameObject()->GetComponent<engine::Button>();
    if (button_) button_->disabledTint = button_->normalTint;
    // shown_ starts at -1, so this first call sets the alpha.
    Update();
}

void DisabledLook::Update() {
    if (!button_) return;
    const int enabled = button_->interactable ? 1 : 0;
    if (enabled == shown_) return;
    shown_ = enabled;
    gameObject()->SetAlpha(enabled ? 1.0f : DISABLED_ALPHA);
}
