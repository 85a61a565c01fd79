#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {

// Coloured triangles built by the widgets and handed to the renderer. Edges are smoothed by a
// feathered fringe: a thin band whose outer vertices are fully transparent, about one output
// pixel wide, so shapes look anti-aliased on any renderer that blends vertex colours.
class Mesh {
  public:
    // One corner of a triangle.
    struct Vertex {
        Vec2 pos;
        Color color;
    };

    // Removes every triangle.
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // True when the mesh holds no triangle.
    bool Empty() const { return indices.empty(); }

    // A filled polygon whose outline is star-shaped around center (every outline point can be
    // seen from it), with a feathered edge `feather` wide (0: a hard edge).
    void AddFan(Vec2 center, const std::vector<Vec2>& outline, Color color, float feather);
    // A line of the given width through points, open or closed, with feathered sides.
    void AddStroke(const std::vector<Vec2>& points, float width, Color color, float feather,
                   bool closed);
    // Moves every vertex through fn (for example from local to world space).
    template <typename F>
    void Map(F fn) {
        for (auto& v : vertices) v.pos = fn(v.pos);
    }

    // The outline of a rectangle, counter-clockwise from the lower-left corner.
    static std::vector<Vec2> RectOutline(Vec2 min, Vec2 max);
    // The outline of a rectangle with rounded corners of the given radius.
    static std::vector<Vec2> RoundedRectOutline(Vec2 min, Vec2 max, float radius, int segments);
    // The outline of an ellipse filling the rectangle.
    static std::vector<Vec2> EllipseOutline(Vec2 min, Vec2 max, int segments);
    // The points of an outline inside the half-plane x <= cut (or x >= cut when keepRight).
    static std::vector<Vec2> ClipX(const std::vector<Vec2>& outline, float cut, bool keepRight);
    // The points of an outline inside the half-plane y <= cut (or y >= cut when keepTop).
    static std::vector<Vec2> ClipY(const std::vector<Vec2>& outline, float cut, bool keepTop);
    // The part of a star-shaped outline swept from startDegrees by sweepDegrees around center
    // (negative sweeps run clockwise); the result starts and ends at the center.
    static std::vector<Vec2> Sector(const std::vector<Vec2>& outline, Vec2 center,
                                    float startDegrees, float sweepDegrees);

    // The vertices.
    std::vector<Vertex> vertices;
    // Three indices into vertices per triangle.
    std::vector<int> indices;

  private:
    // Triangles covering a counter-clockwise outline whose points start at vertex `first`
    // (centerIndex: a vertex the whole outline is seen from).
    void FillInterior(const std::vector<Vec2>& outline, int centerIndex, int first);
};

}  // namespace engine
