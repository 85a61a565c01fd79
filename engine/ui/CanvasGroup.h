#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// A transparency group: its alpha is the object's group alpha (multiplied down the subtree when
// drawn), and it can make every button below it non-interactable or let the pointer pass
// through every graphic below it.
class CanvasGroup : public Component {
  public:
    // Buttons below are interactable only while this is true.
    bool interactable = true;
    // Graphics below can be hit by the pointer only while this is true.
    bool blocksRaycasts = true;

    // The group alpha (the object's alpha).
    float alpha() const;
    // Sets the group alpha.
    void SetAlpha(float a);

    // True when no enabled group on obj or above it turns interaction off.
    static bool AllowsInteraction(const GameObject* obj);
    // True when no enabled group on obj or above it lets the pointer pass through.
    static bool AllowsRaycasts(const GameObject* obj);
};

}  // namespace engine
