#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Rect.h"

namespace engine {

void FocusRing::Awake() {
    raycastTarget = false;
}

void FocusRing::Paint(Painter& painter) const {
    const Button* b = FocusNavigator::Focused();
    Color c = EffectiveColor();
    if (!b || c.a <= 0) return;
    // Around the button's visible face (its target image) when it has one.
    const GameObject* o = b->gameObject();
    if (const auto* face = dynamic_cast<const Image*>(b->targetGraphic.Get()))
        o = face->gameObject();
    Vec2 origin = o->TransformPoint({0, 0});
    Vec2 ex = o->TransformPoint({1, 0}) - origin;
    Vec2 ey = o->TransformPoint({0, 1}) - origin;
    // Canvas pixels per local unit of the button, so the outline keeps its width at any scale.
    float pixels = std::max(ex.Length(), ey.Length()) * Camera::PIXELS_PER_UNIT;
    if (pixels <= 0) return;
    float local = 1.0f / pixels;
    Rect r = Rect::FromSizePivot(o->size(), o->pivot());
    float out = (gap + width * 0.5f) * local;
    Vec2 lo = r.min - Vec2{out, out}, hi = r.max + Vec2{out, out};
    // The outline follows the button's own shape: round for a round button, the same corners
    // for a rounded one.
    float radius = cornerRadius * local;
    std::vector<Vec2> outline;
    if (const auto* img = o->GetComponent<Image>()) {
        if (img->shape == Image::Shape::Circle || img->shape == Image::Shape::Ring) {
            outline = Mesh::EllipseOutline(lo, hi, 48);
        } else if (img->shape == Image::Shape::RoundedRectangle) {
            radius = img->cornerRadius + out;
        }
    }
    if (outline.empty()) {
        radius = std::min({radius, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
        outline = Mesh::RoundedRectOutline(lo, hi, radius, 8);
    }
    float feather = painter.PixelsPerUnit() > 0
                        ? 1.0f / (pixels / Camera::PIXELS_PER_UNIT * painter.PixelsPerUnit())
                        : 0;
    Mesh mesh;
    mesh.AddStroke(outline, width * local, c, feather, true);
    mesh.Map([&](Vec2 p) { return origin + ex * p.x + ey * p.y; });
    painter.DrawMesh(mesh);
}

}  // namespace engine
