/*
 * Turns a shape, colour and fill setting into triangles and hands them to the painter. Paint has
 * BuildMesh build the mesh in local units, then maps its vertices to world space. Inside
 * BuildMesh, sprites and rings finish on their own paths, while the other shapes become an outline
 * that is cut by the fill and drawn as a fan. HitTest works from the rectangle and shape alone, so
 * the fill does not affect it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;

// The mean of the corners, not the centre of area. It lies inside any convex outline, which is
// enough for a fan centre; an empty list skips the division.
Vec2 Centroid(const std::vector<Vec2>& pts) {
    Vec2 sum;
    for (Vec2 p : pts) sum += p;
    return pts.empty() ? sum : sum / static_cast<float>(pts.size());
}

// One segment per six feather widths of circumference, judged by the longer side: 200 units at
// feather 1 give 104. The lower bound keeps small circles round, the upper one limits the
// triangles.
int CircleSegments(Vec2 size, float feather) {
    float px = std::max(size.x, size.y) / std::max(feather, 1e-4f);
    return std::clamp(static_cast<int>(px * PI / 6.0f), 24, 128);
}
}  // namespace

void Image::BuildMesh(Mesh& mesh, float feather) const {
    Rect r = LocalRect();
    if (r.Width() <= 0 || r.Height() <= 0) return;
    Color c = EffectiveColor();
    // Without a fill method fillAmount is ignored, so a leftover 0 there does not hide the image.
    float fill = fillMethod == FillMethod::None ? 1.0f : std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;

    if (shape == Shape::Sprite) {
        Rect box = r;
        if (preserveAspect) {
            // The largest centred square that fits: a 200 by 100 rectangle gives a 100 by 100 box.
            float side = std::min(r.Width(), r.Height());
            Vec2 mid = r.Center();
            box = {mid - Vec2{side, side} * 0.5f, mid + Vec2{side, side} * 0.5f};
        }
        SpriteLibrary::Draw(sprite, mesh, box, c, feather);
        return;
    }

    if (shape == Shape::Ring) {
        // The stroke is centred on its path, so the path sits half a thickness inside the
        // rectangle. In a 100 by 100 rectangle a thickness of 8 gives a path radius of 46 and a
        // band from 42 to 50.
        float t = std::min({ringThickness, r.Width() * 0.5f, r.Height() * 0.5f});
        Vec2 inset{t * 0.5f, t * 0.5f};
        std::vector<Vec2> path =
            Mesh::EllipseOutline(r.min + inset, r.max - inset, CircleSegments(r.Size(), feather));
        if (fillMethod != FillMethod::Radial360 || fill >= 1) {
            mesh.AddStroke(path, t, c, feather, true);
            return;
        }
        // A partial ring follows the arc from the origin.
        const float starts[4] = {-90, 0, 90, 180};
        float start = starts[std::clamp(fillOrigin, 0, 3)];
        float sweep = 360.0f * fill * (fillClockwise ? -1.0f : 1.0f);
        // Keeps the point spacing of the whole ring: 104 points at a fill of 0.25 give 26 steps.
        int steps = std::max(2, static_cast<int>(path.size() * fill));
        Vec2 mid = r.Center();
        Vec2 rad = (r.Size() - Vec2{t, t}) * 0.5f;
        std::vector<Vec2> arc;
        for (int i = 0; i <= steps; ++i) {
            float a = (start + sweep * i / steps) * PI / 180.0f;
            arc.push_back({mid.x + rad.x * std::cos(a), mid.y + rad.y * std::sin(a)});
        }
        mesh.AddStroke(arc, t, c, feather, false);
        return;
    }

    std::vector<Vec2> outline;
    switch (shape) {
        case Shape::RoundedRectangle: {
            int seg =
                std::clamp(static_cast<int>(cornerRadius / std::max(feather, 1e-4f) / 3), 3, 16);
            outline = Mesh::RoundedRectOutline(r.min, r.max, cornerRadius, seg);
            break;
        }
        case Shape::Circle:
            outline = Mesh::EllipseOutline(r.min, r.max, CircleSegments(r.Size(), feather));
            break;
        default:
            outline = Mesh::RectOutline(r.min, r.max);
            break;
    }
    Vec2 center = r.Center();
    if (fill < 1) {
        switch (fillMethod) {
            case FillMethod::Horizontal:
                outline = fillOrigin == 1 ? Mesh::ClipX(outline, r.max.x - r.Width() * fill, true)
                                          : Mesh::ClipX(outline, r.min.x + r.Width() * fill, false);
                // The old centre can fall outside the part that is left (any fill below one half),
                // and AddFan needs a centre that sees the whole outline.
                center = Centroid(outline);
                break;
            case FillMethod::Vertical:
                outline = fillOrigin == 1
                              ? Mesh::ClipY(outline, r.max.y - r.Height() * fill, true)
                              : Mesh::ClipY(outline, r.min.y + r.Height() * fill, false);
                center = Centroid(outline);
                break;
            case FillMethod::Radial360: {
                const float starts[4] = {-90, 0, 90, 180};
                float start = starts[std::clamp(fillOrigin, 0, 3)];
                // The centre stays as it is, because the sector is cut around it.
                outline = Mesh::Sector(outline, center, start,
                                       360.0f * fill * (fillClockwise ? -1.0f : 1.0f));
                break;
            }
            case FillMethod::None:
                break;
        }
    }
    mesh.AddFan(center, outline, c, feather);
}

void Image::Paint(Painter& painter) const {
    if (EffectiveColor().a <= 0) return;
    Mesh mesh;
    BuildMesh(mesh, LocalPerPixel(painter));
    if (mesh.Empty()) return;
    Frame f = WorldFrame();
    mesh.Map([&](Vec2 p) { return f.Map(p); });
    painter.DrawMesh(mesh);
}

bool Image::HitTest(Vec2 world) const {
    Vec2 p = gameObject()->InverseTransformPoint(world);
    Rect r = LocalRect();
    if (!r.Contains(p)) return false;
    if (shape == Shape::Circle || shape == Shape::Ring) {
        Vec2 c = r.Center();
        Vec2 h = r.Size() * 0.5f;
        if (h.x <= 0 || h.y <= 0) return false;
        // Scales the ellipse to a unit circle. In a 200 by 100 rectangle an offset of (80, 40)
        // gives 0.64 + 0.64 = 1.28, a miss although the rectangle contains it.
        float dx = (p.x - c.x) / h.x, dy = (p.y - c.y) / h.y;
        return dx * dx + dy * dy <= 1.0f;
    }
    return true;
}

}  // namespace engine
