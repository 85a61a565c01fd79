/*
 * Forwards the group alpha to the object and answers whether a group on an object or its ancestors
 * blocks interaction or raycasts. The ancestors are walked on each call, so a changed flag or
 * parent counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

float CanvasGroup::alpha() const {
    return gameObject()->alpha();
}

void CanvasGroup::SetAlpha(float a) {
    gameObject()->SetAlpha(a);
}

// One blocking group decides: an inner group that allows interaction cannot lift it.
bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && !g->IsDestroyed() && g->enabled() && !g->interactable) return false;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* obj) {
    for (const GameObject* o = obj; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && !g->IsDestroyed() && g->enabled() && !g->blocksRaycasts) return false;
        }
    }
    return true;
}

}  // namespace engine
