#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle given by its lower-left and upper-right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    // Width of the rectangle.
    float Width() const { return max.x - min.x; }
    // Height of the rectangle.
    float Height() const { return max.y - min.y; }
    // Width and height.
    Vec2 Size() const { return max - min; }
    // The middle point.
    Vec2 Center() const { return (min + max) * 0.5f; }
    // True when p lies inside or on the edge.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // The rectangle of an object's size placed around its pivot (pivot at the local origin).
    static Rect FromSizePivot(Vec2 size, Vec2 pivot) {
        Vec2 lo{-pivot.x * size.x, -pivot.y * size.y};
        return {lo, lo + size};
    }
};

}  // namespace engine
