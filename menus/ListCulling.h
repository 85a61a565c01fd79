#pragma once

#include "engine/core/Component.h"

namespace engine {
class ScrollView;
}

// Hides the items of a scroll view's content that lie wholly outside the view (their group alpha
// drops to 0), so a long list does not spill over the rest of the screen. The screens cover the
// bands just beyond the view, where half-visible items may reach.
class ListCulling : public engine::Component {
  public:
    // The scroll view whose content is culled.
    engine::ScrollView* scroll = nullptr;

  protected:
    void LateUpdate() override;
};
