#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

// Clips everything drawn below its object to its object's rectangle (as an upright box in world
// space), and stops the pointer from hitting anything below it outside that box. Scroll views
// put one on their viewport. Masks inside masks clip to the overlap of both.
class RectMask : public Component {
  public:
    // The clipping box in world space, overlapped with every enabled mask above it.
    Rect WorldBounds() const;
    // True when a world point lies inside the clipping box.
    bool Contains(Vec2 world) const;
};

}  // namespace engine
