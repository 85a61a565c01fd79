#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Painter;

// Base of everything that draws: images, text labels, lines. A graphic draws inside its object's
// rectangle (size and pivot), through the object's world transform, in its colour multiplied by
// the state tint (set by buttons) and the group alpha of the object and its ancestors.
// A graphic that is a raycast target can be hit by the pointer; it stops the pointer from
// reaching whatever is drawn beneath it. Draw order is tree order (children after their parent,
// in sibling order) unless a sorting layer is named here or by a SortingGroup above.
class Graphic : public Component {
  public:
    // The local-to-world mapping of the object, as an affine frame.
    struct Frame {
        Vec2 origin;
        Vec2 ex{1, 0};
        Vec2 ey{0, 1};
        // Maps a local point to world space.
        Vec2 Map(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    };

    // Colour set by the designer (with alpha).
    Color color;
    // True when the pointer can hit this graphic (it then blocks what lies beneath).
    bool raycastTarget = true;
    // Multiplier set by widgets for their states (pressed, disabled); white by default.
    Color tint;
    // Sorting layer of this graphic ("" takes the one of the nearest SortingGroup above).
    std::string sortingLayer;
    // Order within the sorting layer (used when sortingLayer is set).
    int sortingOrder = 0;

    // The object's rectangle in local units.
    Rect LocalRect() const;
    // True when a world point lies on the graphic (inside its rectangle by default).
    virtual bool HitTest(Vec2 world) const;
    // Draws the graphic; reads the scene and changes nothing.
    virtual void Paint(Painter& painter) const = 0;
    // Colour as drawn: colour x tint, alpha x group alpha.
    Color EffectiveColor() const;
    // The object's local-to-world frame.
    Frame WorldFrame() const;
    // Local units per output pixel for a painter (the width of a smoothed edge).
    float LocalPerPixel(const Painter& painter) const;
};

}  // namespace engine
