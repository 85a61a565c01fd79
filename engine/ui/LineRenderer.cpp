/*
 * Strokes a stored list of points as one mesh. World points go to the painter as they are; local
 * points are stroked first and then mapped through the object's frame, so that frame applies to
 * the line's width too.
 */
#include "engine/ui/LineRenderer.h"

#include <algorithm>

#include "engine/ui/Painter.h"

namespace engine {

LineRenderer::LineRenderer() {
    raycastTarget = false;
}

void LineRenderer::SetPositionCount(int n) {
    positions_.resize(static_cast<size_t>(std::max(0, n)));
}

Vec2 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return positions_[i];
}

void LineRenderer::SetPosition(int i, Vec2 p) {
    if (i < 0 || i >= positionCount()) return;
    positions_[i] = p;
}

void LineRenderer::Paint(Painter& painter) const {
    if (positions_.size() < 2) return;
    Color c = EffectiveColor();
    if (c.a <= 0) return;
    Mesh mesh;
    float ppu = painter.PixelsPerUnit();
    if (useWorldSpace) {
        // The feather is one pixel in world units: 100 pixels per unit give 0.01.
        mesh.AddStroke(positions_, width, c, ppu > 0 ? 1.0f / ppu : 0.0f, loop);
    } else {
        mesh.AddStroke(positions_, width, c, LocalPerPixel(painter), loop);
        Frame f = WorldFrame();
        mesh.Map([&](Vec2 p) { return f.Map(p); });
    }
    painter.DrawMesh(mesh);
}

}  // namespace engine
