/*
 * Gives graphics their shared geometry and colour: the object's rectangle, a hit test made in
 * local space, the final colour and the local-to-world scale.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"

namespace engine {

Rect Graphic::LocalRect() const {
    return Rect::FromSizePivot(gameObject()->size(), gameObject()->pivot());
}

bool Graphic::HitTest(Vec2 world) const {
    return LocalRect().Contains(gameObject()->InverseTransformPoint(world));
}

Color Graphic::EffectiveColor() const {
    Color c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    c.a *= std::clamp(gameObject()->worldAlpha(), 0.0f, 1.0f);
    return c;
}

Graphic::Frame Graphic::WorldFrame() const {
    const GameObject* o = gameObject();
    Frame f;
    // Subtracting the mapped origin removes the translation, leaving the axes' rotation and scale.
    f.origin = o->TransformPoint({0, 0});
    f.ex = o->TransformPoint({1, 0}) - f.origin;
    f.ey = o->TransformPoint({0, 1}) - f.origin;
    return f;
}

float Graphic::LocalPerPixel(const Painter& painter) const {
    Frame f = WorldFrame();
    // The longer axis decides: at scale 2 and 50 pixels per unit, one pixel is 0.01 local units.
    float unitsPerLocal = std::max(f.ex.Length(), f.ey.Length());
    float ppu = painter.PixelsPerUnit();
    if (unitsPerLocal <= 0 || ppu <= 0) return 1;
    return 1.0f / (unitsPerLocal * ppu);
}

}  // namespace engine
