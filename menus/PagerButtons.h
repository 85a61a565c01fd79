#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}
class SnapScrollRect;

// The previous- and next-page buttons of a pager: each works only where there is a page to go
// to (the first page's "<" and the last page's ">" are disabled, and look it).
class PagerButtons : public engine::Component {
  public:
    // The pager followed, and its two buttons (set in the scene).
    engine::Ref<SnapScrollRect> pager;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;

    // Sets the buttons for the page on show (also called as the page changes, so a press in the
    // next frame meets the right state).
    void Refresh();

  protected:
    // Follows the pager.
    void Update() override;
};
