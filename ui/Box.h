#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"

// A box of a layout: its centre and size in canvas pixels, from the parent's centre. Layout
// functions return boxes; scenes place nodes on them, and the layout tests check them against
// each other and against the canvas.
struct Box {
    // Centre, from the parent's centre.
    engine::Vec2 pos;
    // Width and height.
    engine::Vec2 size;

    // The left edge.
    float Left() const { return pos.x - size.x / 2; }
    // The right edge.
    float Right() const { return pos.x + size.x / 2; }
    // The top edge.
    float Top() const { return pos.y + size.y / 2; }
    // The bottom edge.
    float Bottom() const { return pos.y - size.y / 2; }
    // True when the two boxes share more than a hair of area.
    bool Overlaps(const Box& o) const {
        constexpr float HAIR = 0.5f;
        return std::min(Right(), o.Right()) - std::max(Left(), o.Left()) > HAIR &&
               std::min(Top(), o.Top()) - std::max(Bottom(), o.Bottom()) > HAIR;
    }
    // True when the box lies inside a canvas of the given size centred on the origin, at least
    // inset from every edge.
    bool Inside(engine::Vec2 canvas, float inset = 0) const {
        const float hair = 0.5f;
        return Left() >= -canvas.x / 2 + inset - hair && Right() <= canvas.x / 2 - inset + hair &&
               Bottom() >= -canvas.y / 2 + inset - hair && Top() <= canvas.y / 2 - inset + hair;
    }
};
