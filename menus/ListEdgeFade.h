#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

// The soft fade at the ends of a scrolling list: a band in the page colour over the top and the
// bottom of the view, each shown only while there is more of the list beyond that end, so a list
// never ends in a hard cut and a list that fits shows no fade at all.
class ListEdgeFade : public engine::Component {
  public:
    // The list.
    engine::ScrollView* scroll = nullptr;
    // The bands over the top and the bottom edge.
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> bottom;

    // Whether the content reaches past the top (or bottom) of the view, by more than a pixel.
    static bool MoreAbove(float contentTop, float viewTop);

  protected:
    void LateUpdate() override;
};
