#pragma once

#include "engine/core/Component.h"
#include "engine/core/Current.h"

// Marks the persistent bundle: the object that carries the managers whose state must outlive
// scene loads (music, sound, the mode holder). The first bundle created becomes the instance and
// survives every load for the rest of the run; any later copy destroys itself at once, so the
// managers on it never come to life.
class DonotDestroyOnLoad : public engine::Component, public engine::Current<DonotDestroyOnLoad> {
  public:
  protected:
    void Awake() override;
    void OnDestroy() override;
};
