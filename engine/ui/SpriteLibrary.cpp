/*
 * Holds a table of drawing functions by name and runs the one asked for. The built-in symbols are
 * described in unit-square coordinates, which Unit maps into the caller's box; small helpers then
 * turn the points into fans or strokes added to the mesh. The table fills itself with the
 * built-ins on first access, whichever method comes first, so a later registration under the same
 * name replaces a built-in and is not overwritten by it.
 */
#include "engine/ui/SpriteLibrary.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float PI = 3.14159265358979f;

// Maps unit-square coordinates (0..1, y up) into a box.
struct Unit {
    // A reference, so a Unit must not outlive the box it was made from; here each one lives within
    // a single draw call.
    const Rect& box;
    Vec2 operator()(float x, float y) const {
        return {box.min.x + x * box.Width(), box.min.y + y * box.Height()};
    }
    // Lengths follow the width alone, so strokes and corner radii keep their proportions to the
    // shape when the box is square.
    float Len(float u) const { return u * box.Width(); }
};

// Fills a polygon as a fan around the average of its corners. The outline must be fully visible
// from that point, as it is for convex shapes; the "play" triangle, for example, gets its centre
// at (0.467, 0.5).
void Poly(Mesh& m, const Unit& u, std::initializer_list<Vec2> pts, Color c, float f) {
    std::vector<Vec2> out;
    Vec2 sum;
    for (Vec2 p : pts) {
        out.push_back(u(p.x, p.y));
        sum += out.back();
    }
    m.AddFan(sum / static_cast<float>(out.size()), out, c, f);
}

void Line(Mesh& m, const Unit& u, std::initializer_list<Vec2> pts, float width, Color c, float f) {
    std::vector<Vec2> out;
    for (Vec2 p : pts) out.push_back(u(p.x, p.y));
    m.AddStroke(out, u.Len(width), c, f, false);
}

void Box(Mesh& m, const Unit& u, float x0, float y0, float x1, float y1, Color c, float f) {
    Vec2 a = u(x0, y0), b = u(x1, y1);
    m.AddFan((a + b) * 0.5f, Mesh::RectOutline(a, b), c, f);
}

// Built from two opposite corners of its bounding square, so a box that is not square turns the
// disc into an ellipse.
void Disc(Mesh& m, const Unit& u, float cx, float cy, float r, Color c, float f) {
    Vec2 a = u(cx - r, cy - r), b = u(cx + r, cy + r);
    m.AddFan((a + b) * 0.5f, Mesh::EllipseOutline(a, b, 48), c, f);
}

std::map<std::string, SpriteLibrary::DrawFn> BuiltIns() {
    using R = const Rect&;
    std::map<std::string, SpriteLibrary::DrawFn> s;
    s["check"] = [](Mesh& m, R b, Color c, float f) {
        Line(m, Unit{b}, {{0.16f, 0.52f}, {0.42f, 0.26f}, {0.86f, 0.74f}}, 0.14f, c, f);
    };
    s["cross"] = [](Mesh& m, R b, Color c, float f) {
        Line(m, Unit{b}, {{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.14f, c, f);
        Line(m, Unit{b}, {{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.14f, c, f);
    };
    s["plus"] = [](Mesh& m, R b, Color c, float f) {
        Box(m, Unit{b}, 0.15f, 0.43f, 0.85f, 0.57f, c, f);
        // The upright is made of two pieces that stop at the bar's edges, 0.43 and 0.57, so the
        // middle is not covered twice.
        Box(m, Unit{b}, 0.43f, 0.15f, 0.57f, 0.43f, c, f);
        Box(m, Unit{b}, 0.43f, 0.57f, 0.57f, 0.85f, c, f);
    };
    s["minus"] = [](Mesh& m, R b, Color c, float f) {
        Box(m, Unit{b}, 0.15f, 0.43f, 0.85f, 0.57f, c, f);
    };
    s["arrow_left"] = [](Mesh& m, R b, Color c, float f) {
        Line(m, Unit{b}, {{0.64f, 0.84f}, {0.3f, 0.5f}, {0.64f, 0.16f}}, 0.14f, c, f);
    };
    s["arrow_right"] = [](Mesh& m, R b, Color c, float f) {
        Line(m, Unit{b}, {{0.36f, 0.84f}, {0.7f, 0.5f}, {0.36f, 0.16f}}, 0.14f, c, f);
    };
    s["arrow_up"] = [](Mesh& m, R b, Color c, float f) {
        Line(m, Unit{b}, {{0.16f, 0.36f}, {0.5f, 0.7f}, {0.84f, 0.36f}}, 0.14f, c, f);
    };
    s["arrow_down"] = [](Mesh& m, R b, Color c, float f) {
        Line(m, Unit{b}, {{0.16f, 0.64f}, {0.5f, 0.3f}, {0.84f, 0.64f}}, 0.14f, c, f);
    };
    s["play"] = [](Mesh& m, R b, Color c, float f) {
        Poly(m, Unit{b}, {{0.28f, 0.16f}, {0.84f, 0.5f}, {0.28f, 0.84f}}, c, f);
    };
    s["pause"] = [](Mesh& m, R b, Color c, float f) {
        Box(m, Unit{b}, 0.24f, 0.18f, 0.42f, 0.82f, c, f);
        Box(m, Unit{b}, 0.58f, 0.18f, 0.76f, 0.82f, c, f);
    };
    s["star"] = [](Mesh& m, R b, Color c, float f) {
        Unit u{b};
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            // Even points are tips and odd points are notches, 36 degrees apart from the top: i =
            // 0 is a tip at 90 degrees, i = 1 a notch at 126. Around a centre height of 0.47 the
            // top tip reaches 0.95 and the lowest ones about 0.08.
            float r = i % 2 == 0 ? 0.48f : 0.2f;
            float a = (90.0f + 36.0f * i) * PI / 180.0f;
            pts.push_back(u(0.5f + r * std::cos(a), 0.47f + r * std::sin(a)));
        }
        m.AddFan(u(0.5f, 0.47f), pts, c, f);
    };
    s["heart"] = [](Mesh& m, R b, Color c, float f) {
        Unit u{b};
        std::vector<Vec2> pts;
        for (int i = 0; i < 64; ++i) {
            // The curve starts in the notch between the lobes and reaches the bottom point at half
            // way. It is 32 units wide, so dividing by 36 leaves a margin on both sides; the
            // bottom at y = -17 lands at 0.56 - 17 / 36, about 0.09.
            float t = 2 * PI * i / 64;
            float x = 16 * std::pow(std::sin(t), 3.0f);
            float y =
                13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            pts.push_back(u(0.5f + x / 36.0f, 0.56f + y / 36.0f));
        }
        // The fan centre lies below the notch, which sits at about 0.7, so the whole outline can
        // be reached from it.
        m.AddFan(u(0.5f, 0.5f), pts, c, f);
    };
    s["lock"] = [](Mesh& m, R b, Color c, float f) {
        Unit u{b};
        Vec2 lo = u(0.2f, 0.1f), hi = u(0.8f, 0.56f);
        m.AddFan((lo + hi) * 0.5f, Mesh::RoundedRectOutline(lo, hi, u.Len(0.06f), 4), c, f);
        std::vector<Vec2> arc;
        // The shackle is one stroke: up the left leg from the body's top edge, over the arc and
        // down the right leg.
        arc.push_back(u(0.32f, 0.56f));
        for (int i = 0; i <= 16; ++i) {
            float a = PI * i / 16;
            // Running the angle from PI down to 0 goes from left to right, so the arc joins the
            // left leg at x = 0.32 and the right one at 0.68; i = 8 is the top at (0.5, 0.88).
            arc.push_back(u(0.5f + 0.18f * std::cos(PI - a), 0.7f + 0.18f * std::sin(PI - a)));
        }
        arc.push_back(u(0.68f, 0.56f));
        m.AddStroke(arc, u.Len(0.1f), c, f, false);
    };
    s["menu"] = [](Mesh& m, R b, Color c, float f) {
        for (float y : {0.22f, 0.46f, 0.7f}) Box(m, Unit{b}, 0.16f, y, 0.84f, y + 0.1f, c, f);
    };
    s["home"] = [](Mesh& m, R b, Color c, float f) {
        Poly(m, Unit{b},
             {{0.2f, 0.12f}, {0.8f, 0.12f}, {0.8f, 0.55f}, {0.5f, 0.86f}, {0.2f, 0.55f}}, c, f);
    };
    s["dot"] = [](Mesh& m, R b, Color c, float f) { Disc(m, Unit{b}, 0.5f, 0.5f, 0.25f, c, f); };
    s["bulb"] = [](Mesh& m, R b, Color c, float f) {
        Unit u{b};
        Disc(m, u, 0.5f, 0.6f, 0.3f, c, f);
        // The base reaches up to 0.34, just above the disc's edge over its corners at about 0.325,
        // so no gap shows between them.
        Box(m, u, 0.38f, 0.1f, 0.62f, 0.34f, c, f);
    };
    s["shuffle"] = [](Mesh& m, R b, Color c, float f) {
        Unit u{b};
        Line(m, u, {{0.12f, 0.26f}, {0.36f, 0.26f}, {0.64f, 0.74f}, {0.76f, 0.74f}}, 0.1f, c, f);
        Line(m, u, {{0.12f, 0.74f}, {0.36f, 0.74f}, {0.64f, 0.26f}, {0.76f, 0.26f}}, 0.1f, c, f);
        // The heads begin at 0.74, slightly before the lines end at 0.76, so the two join without
        // a gap.
        Poly(m, u, {{0.74f, 0.62f}, {0.92f, 0.74f}, {0.74f, 0.86f}}, c, f);
        Poly(m, u, {{0.74f, 0.14f}, {0.92f, 0.26f}, {0.74f, 0.38f}}, c, f);
    };
    return s;
}

std::map<std::string, SpriteLibrary::DrawFn>& Sprites() {
    static std::map<std::string, SpriteLibrary::DrawFn> sprites = BuiltIns();
    return sprites;
}
}  // namespace

void SpriteLibrary::Register(const std::string& name, DrawFn draw) {
    Sprites()[name] = std::move(draw);
}

bool SpriteLibrary::Has(const std::string& name) {
    return Sprites().count(name) > 0;
}

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> out;
    for (auto& [name, fn] : Sprites()) out.push_back(name);
    return out;
}

bool SpriteLibrary::Draw(const std::string& name, Mesh& mesh, const Rect& box, Color color,
                         float feather) {
    auto it = Sprites().find(name);
    // An empty function is treated like a missing name, since calling one would throw.
    if (it == Sprites().end() || !it->second) {
        static std::set<std::string> warned;
        if (warned.insert(name).second) Log::Warning("sprite \"" + name + "\" is not registered");
        return false;
    }
    it->second(mesh, box, color, feather);
    return true;
}

}  // namespace engine
