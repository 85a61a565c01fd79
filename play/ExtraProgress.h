#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The bonus bar of the extra-word dialog: its width is current / target of its full width
// (taken as 0 below 0 and capped at the full width).
class ExtraProgress : public engine::Component {
  public:
    // Extra words needed for the bonus.
    float target = 0;
    // Its own rectangle node.
    engine::Ref<engine::GameObject> rt;
    // The bar's width when created.
    float maxWidth = 0;

    // Extra words counted.
    float current() const { return _current; }
    // Sets the count and redraws the bar.
    void SetCurrent(float value);
    // Redraws the bar.
    void UpdateUI();

  protected:
    // Finds its rectangle and remembers the full width.
    void Awake() override;

  private:
    float _current = 0;
};
