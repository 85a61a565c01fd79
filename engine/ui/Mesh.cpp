#include "engine/ui/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// The left-hand normal of a direction (outward for a clockwise walk, inward for CCW).
Vec2 Perp(Vec2 d) {
    return {-d.y, d.x};
}

float SignedArea(const std::vector<Vec2>& pts) {
    float a = 0;
    for (size_t i = 0; i < pts.size(); ++i) a += Cross(pts[i], pts[(i + 1) % pts.size()]);
    return a * 0.5f;
}

// Drops points that repeat their predecessor (and, for closed outlines, the first point).
std::vector<Vec2> Deduplicate(const std::vector<Vec2>& pts, bool closed) {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 p : pts) {
        if (out.empty() || Vec2::Distance(out.back(), p) > 1e-5f) out.push_back(p);
    }
    if (closed && out.size() > 1 && Vec2::Distance(out.front(), out.back()) <= 1e-5f) {
        out.pop_back();
    }
    return out;
}

// Offset direction at point i of a path: the miter of the neighbouring segment normals, scaled so
// that moving by 1 along it keeps a distance 1 from both segments (limited at sharp corners).
Vec2 Miter(const std::vector<Vec2>& p, size_t i, bool closed) {
    size_t n = p.size();
    bool hasPrev = closed || i > 0;
    bool hasNext = closed || i + 1 < n;
    Vec2 nPrev, nNext;
    if (hasPrev) nPrev = Perp((p[i] - p[(i + n - 1) % n]).Normalized());
    if (hasNext) nNext = Perp((p[(i + 1) % n] - p[i]).Normalized());
    if (!hasPrev) return nNext;
    if (!hasNext) return nPrev;
    Vec2 m = (nPrev + nNext).Normalized();
    float d = Dot(m, nNext);
    if (d < 0.25f) d = 0.25f;
    return m * (1.0f / d);
}

// Distance from c along direction dir (unit) to the first crossing of the closed outline.
bool RayHit(const std::vector<Vec2>& outline, Vec2 c, Vec2 dir, float& dist) {
    bool hit = false;
    float best = 0;
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        Vec2 e = b - a;
        float den = Cross(dir, e);
        if (std::fabs(den) < 1e-12f) continue;
        Vec2 ac = a - c;
        float t = Cross(ac, e) / den;
        float u = Cross(ac, dir) / den;
        if (t >= 0 && u >= -1e-6f && u <= 1 + 1e-6f) {
            if (!hit || t > best) best = t;  // the farthest crossing: the outline around c
            hit = true;
        }
    }
    dist = best;
    return hit;
}
}  // namespace

void Mesh::FillInterior(const std::vector<Vec2>& outline, int centerIndex, int first) {
    // A fan from the centre: its shared edges meet at one point, which keeps SDL's software
    // rasteriser free of cracks between neighbouring triangles.
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        indices.insert(indices.end(), {centerIndex, first + static_cast<int>(i),
                                       first + static_cast<int>((i + 1) % n)});
    }
}

void Mesh::AddFan(Vec2 center, const std::vector<Vec2>& outlineIn, Color color, float feather) {
    std::vector<Vec2> outline = Deduplicate(outlineIn, true);
    if (outline.size() < 3) return;
    if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    size_t n = outline.size();
    int base = static_cast<int>(vertices.size());
    Color clear = color.WithAlpha(0);
    vertices.push_back({center, color});
    if (feather <= 0) {
        for (Vec2 p : outline) vertices.push_back({p, color});
        FillInterior(outline, base, base + 1);
        return;
    }
    // The outline itself is solid and the fringe fades outwards from it, so a shape covers its
    // whole area (an upright rectangle on pixel edges stays crisp) and its rim is smoothed.
    for (size_t i = 0; i < n; ++i) vertices.push_back({outline[i], color});
    for (size_t i = 0; i < n; ++i) {
        Vec2 out = -Miter(outline, i, true);  // CCW outline: the left normal points inwards
        vertices.push_back({outline[i] + out * feather, clear});
    }
    int inner = base + 1, outer = base + 1 + static_cast<int>(n);
    FillInterior(outline, base, inner);
    for (size_t i = 0; i < n; ++i) {
        int a = static_cast<int>(i), b = static_cast<int>((i + 1) % n);
        indices.insert(indices.end(), {inner + a, outer + a, outer + b});
        indices.insert(indices.end(), {inner + a, outer + b, inner + b});
    }
}

void Mesh::AddStroke(const std::vector<Vec2>& pointsIn, float width, Color color, float feather,
                     bool closed) {
    std::vector<Vec2> p = Deduplicate(pointsIn, closed);
    // Long straight pieces are cut into steps of about 32 pixels, which keeps each triangle's
    // bounding box small for software rasterisers; the line looks the same.
    if (feather > 0 && p.size() >= 2) {
        float step = feather * 32;
        std::vector<Vec2> cut;
        size_t segs = closed ? p.size() : p.size() - 1;
        for (size_t i = 0; i < segs; ++i) {
            Vec2 a = p[i], b = p[(i + 1) % p.size()];
            cut.push_back(a);
            int pieces = static_cast<int>(Vec2::Distance(a, b) / step);
            for (int k = 1; k < pieces && k < 256; ++k) {
                cut.push_back(Vec2::Lerp(a, b, static_cast<float>(k) / pieces));
            }
        }
        if (!closed) cut.push_back(p.back());
        p = std::move(cut);
    }
    if (p.size() < 2 || width <= 0) return;
    if (closed && p.size() < 3) closed = false;
    size_t n = p.size();
    float hw = width * 0.5f;
    float f = std::max(0.0f, feather) * 0.5f;
    // A line thinner than its feather fades instead of thinning below a pixel.
    float solid = hw - f;
    Color c = color;
    if (solid < 0) {
        c.a *= std::clamp(width / std::max(feather, 1e-6f), 0.0f, 1.0f);
        solid = 0;
    }
    Color clear = c.WithAlpha(0);
    int base = static_cast<int>(vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Vec2 m = Miter(p, i, closed);
        vertices.push_back({p[i] + m * (hw + f), clear});
        vertices.push_back({p[i] + m * solid, c});
        vertices.push_back({p[i] - m * solid, c});
        vertices.push_back({p[i] - m * (hw + f), clear});
    }
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        int a = base + static_cast<int>(i) * 4;
        int b = base + static_cast<int>((i + 1) % n) * 4;
        for (int k = 0; k < 3; ++k) {
            indices.insert(indices.end(), {a + k, b + k, b + k + 1});
            indices.insert(indices.end(), {a + k, b + k + 1, a + k + 1});
        }
    }
}

std::vector<Vec2> Mesh::RectOutline(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<Vec2> Mesh::RoundedRectOutline(Vec2 min, Vec2 max, float radius, int segments) {
    float r = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    if (r <= 0) return RectOutline(min, max);
    segments = std::max(1, segments);
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(segments + 1) * 4);
    const Vec2 centers[4] = {{max.x - r, min.y + r},
                             {max.x - r, max.y - r},
                             {min.x + r, max.y - r},
                             {min.x + r, min.y + r}};
    const float starts[4] = {-90, 0, 90, 180};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= segments; ++i) {
            float a = (starts[c] + 90.0f * i / segments) * PI / 180.0f;
            out.push_back({centers[c].x + r * std::cos(a), centers[c].y + r * std::sin(a)});
        }
    }
    return out;
}

std::vector<Vec2> Mesh::EllipseOutline(Vec2 min, Vec2 max, int segments) {
    segments = std::max(8, segments);
    Vec2 c = (min + max) * 0.5f;
    Vec2 r = (max - min) * 0.5f;
    std::vector<Vec2> out;
    out.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2 * PI * i / segments;
        out.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
    }
    return out;
}

namespace {
template <typename Inside, typename Cut>
std::vector<Vec2> ClipBy(const std::vector<Vec2>& poly, Inside inside, Cut cut) {
    std::vector<Vec2> out;
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(cut(a, b));
    }
    return out;
}
}  // namespace

std::vector<Vec2> Mesh::ClipX(const std::vector<Vec2>& outline, float x, bool keepRight) {
    return ClipBy(
        outline, [&](Vec2 p) { return keepRight ? p.x >= x : p.x <= x; },
        [&](Vec2 a, Vec2 b) {
            float t = (x - a.x) / (b.x - a.x);
            return Vec2{x, a.y + (b.y - a.y) * t};
        });
}

std::vector<Vec2> Mesh::ClipY(const std::vector<Vec2>& outline, float y, bool keepTop) {
    return ClipBy(
        outline, [&](Vec2 p) { return keepTop ? p.y >= y : p.y <= y; },
        [&](Vec2 a, Vec2 b) {
            float t = (y - a.y) / (b.y - a.y);
            return Vec2{a.x + (b.x - a.x) * t, y};
        });
}

std::vector<Vec2> Mesh::Sector(const std::vector<Vec2>& outline, Vec2 center, float startDegrees,
                               float sweepDegrees) {
    std::vector<Vec2> out;
    if (outline.size() < 3 || sweepDegrees == 0) return out;
    sweepDegrees = std::clamp(sweepDegrees, -360.0f, 360.0f);
    // Angles to sample: both ends of the sweep and every outline corner inside it, so straight
    // edges stay straight and curves keep their points.
    std::vector<float> offsets{0, std::fabs(sweepDegrees)};
    float dirSign = sweepDegrees < 0 ? -1.0f : 1.0f;
    for (Vec2 p : outline) {
        Vec2 d = p - center;
        if (d.Length() < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180.0f / PI;
        float rel = std::fmod((a - startDegrees) * dirSign + 720.0f, 360.0f);
        if (rel > 0 && rel < std::fabs(sweepDegrees)) offsets.push_back(rel);
    }
    std::sort(offsets.begin(), offsets.end());
    bool full = std::fabs(sweepDegrees) >= 360.0f;
    if (!full) out.push_back(center);
    for (float rel : offsets) {
        if (full && rel >= 360.0f) break;
        float a = (startDegrees + rel * dirSign) * PI / 180.0f;
        Vec2 dir{std::cos(a), std::sin(a)};
        float dist = 0;
        if (RayHit(outline, center, dir, dist)) out.push_back(center + dir * dist);
    }
    if (dirSign < 0) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace engine
