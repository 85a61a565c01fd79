#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws a line through a list of points, in world space (or in its object's local space), with
// a width in the same units, in its colour, with smoothed sides. It is not a raycast target.
// Give it a sorting layer to draw it above other graphics (the swipe trail above the wheel).
class LineRenderer : public Graphic {
  public:
    LineRenderer();

    // Width of the line.
    float width = 0.1f;
    // Points are world positions (true) or positions local to the object (false).
    bool useWorldSpace = true;
    // Joins the last point back to the first.
    bool loop = false;

    // Replaces the points.
    void SetPositions(std::vector<Vec2> points) { positions_ = std::move(points); }
    // Number of points drawn.
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the first n points (n larger than the count adds points at the origin).
    void SetPositionCount(int n);
    // Point i (unchecked beyond the count: returns the origin).
    Vec2 GetPosition(int i) const;
    // Sets point i (ignored beyond the count).
    void SetPosition(int i, Vec2 p);
    // The points.
    const std::vector<Vec2>& positions() const { return positions_; }

    void Paint(Painter& painter) const override;
    bool HitTest(Vec2) const override { return false; }

  private:
    std::vector<Vec2> positions_;
};

}  // namespace engine
