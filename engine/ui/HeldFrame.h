#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A still picture of the screen as it was: after Hold, this graphic draws the last frame the
// output showed before it (the whole output, whatever the object's rectangle), in its alpha, so
// a scene can dissolve over the one that follows it. Where the painter keeps no such picture
// (nothing was drawn before the hold, or a painter without one), it fills its rectangle with
// `standIn` instead, at the same alpha. Not a raycast target by default.
class HeldFrame : public Graphic {
  public:
    HeldFrame() { raycastTarget = false; }

    // Colour drawn in the rectangle when there is no picture to show.
    Color standIn{1, 1, 1, 1};

    // Keeps the picture on screen now: from the next frame drawn on, this graphic shows it.
    void Hold();
    // The number of the current hold (0 before the first).
    unsigned hold() const { return hold_; }

    void Paint(Painter& painter) const override;

  private:
    unsigned hold_ = 0;
};

}  // namespace engine
