/*
 * Scales the bar to the clamped share of its target: 3 of 5 gives 0.6 of maxWidth.
 */
#include "play/ExtraProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void ExtraProgress::Awake() {
    rt = gameObject();
    maxWidth = gameObject()->size().x;
}

void ExtraProgress::SetCurrent(float value) {
    _current = value;
    UpdateUI();
}

void ExtraProgress::UpdateUI() {
    // A target of 0 would divide by zero.
    if (target == 0 || !rt) return;
    const float f = std::clamp(_current / target, 0.0f, 1.0f);
    rt->SetSize({f * maxWidth, rt->size().y});
}
