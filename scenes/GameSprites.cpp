/*
 * Draws the game's pictures as filled shapes and strokes, so they fit a box of any size. Each
 * picture function takes a mesh, a box, a colour and a last number that it passes on to the mesh
 * untouched. It describes its shape in a unit square, and the helpers Fan, Ellipse, Stroke and Arc
 * map the points into the box. RegisterAll puts the functions into the engine's sprite library,
 * where screens find them by name.
 */
#include "scenes/GameSprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Mesh.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::Rect;
using engine::Vec2;

constexpr float PI = 3.14159265358979f;

// Unit-square coordinates (0..1, y up) inside a box.
Vec2 U(const Rect& b, float x, float y) {
    return {b.min.x + x * b.Width(), b.min.y + y * b.Height()};
}

// Fills an outline from the average of its points, so that average has to lie where it sees the
// whole edge, or the fill spills over a notch. The list is taken by value because its points are
// overwritten with box coordinates; it must not be empty, as its size is the divisor.
void Fan(Mesh& m, const Rect& b, std::vector<Vec2> unitPts, Color c, float f) {
    Vec2 sum;
    for (Vec2& p : unitPts) {
        p = U(b, p.x, p.y);
        sum += p;
    }
    m.AddFan(sum / static_cast<float>(unitPts.size()), unitPts, c, f);
}

// The tilt is in radians and turns the ellipse before it is mapped: 0.45 is about 26 degrees.
// Forty points go round once without repeating the first.
void Ellipse(Mesh& m, const Rect& b, float cx, float cy, float rx, float ry, float tilt, Color c,
             float f) {
    std::vector<Vec2> pts;
    float ct = std::cos(tilt), st = std::sin(tilt);
    for (int i = 0; i < 40; ++i) {
        float a = 2 * PI * static_cast<float>(i) / 40;
        float x = rx * std::cos(a), y = ry * std::sin(a);
        pts.push_back(U(b, cx + x * ct - y * st, cy + x * st + y * ct));
    }
    m.AddFan(U(b, cx, cy), pts, c, f);
}

// The width is a share of the box's width: 0.06 in a box 100 wide is 6. The line stays open, so a
// closed outline has to repeat its first point.
void Stroke(Mesh& m, const Rect& b, std::vector<Vec2> unitPts, float width, Color c, float f) {
    for (Vec2& p : unitPts) p = U(b, p.x, p.y);
    m.AddStroke(unitPts, width * b.Width(), c, f, false);
}

// Angles are in degrees, anticlockwise from the right. Sixteen steps need 17 points to include
// both ends: -48 to 48 goes in steps of 6. The points stay in unit coordinates because Stroke maps
// them; mapping them here too would apply the box twice.
void Arc(Mesh& m, const Rect& b, float cx, float cy, float r, float from, float to, float width,
         Color c, float f) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 16; ++i) {
        float a = (from + (to - from) * static_cast<float>(i) / 16) * PI / 180;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Stroke(m, b, pts, width, c, f);
}

// A coin: a disc with a darker rim.
void Coin(Mesh& m, const Rect& b, Color c, float f) {
    Vec2 lo = U(b, 0.04f, 0.04f), hi = U(b, 0.96f, 0.96f);
    m.AddFan((lo + hi) * 0.5f, Mesh::EllipseOutline(lo, hi, 48), c, f);
    // The rim's middle line runs at radius 0.32 and is 0.07 wide, so it covers 0.285 to 0.355,
    // well inside the disc's 0.46.
    std::vector<Vec2> ring = Mesh::EllipseOutline(U(b, 0.18f, 0.18f), U(b, 0.82f, 0.82f), 48);
    Color dark{c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
    m.AddStroke(ring, 0.07f * b.Width(), dark, f, true);
}

// Two quavers joined by a beam.
void MusicNote(Mesh& m, const Rect& b, Color c, float f) {
    Ellipse(m, b, 0.3f, 0.26f, 0.12f, 0.085f, 0.45f, c, f);
    Ellipse(m, b, 0.72f, 0.34f, 0.12f, 0.085f, 0.45f, c, f);
    Stroke(m, b, {{0.405f, 0.28f}, {0.405f, 0.80f}}, 0.06f, c, f);
    Stroke(m, b, {{0.825f, 0.36f}, {0.825f, 0.88f}}, 0.06f, c, f);
    // The beam reaches 0.03, half a stem's width, past both stem lines, so its ends are flush with
    // their outer edges. It rises by 0.08, as the heads do.
    Fan(m, b, {{0.375f, 0.74f}, {0.855f, 0.82f}, {0.855f, 0.93f}, {0.375f, 0.85f}}, c, f);
}

// A speaker with its sound waves.
void Speaker(Mesh& m, const Rect& b, Color c, float f, bool waves) {
    Fan(m, b, {{0.12f, 0.38f}, {0.3f, 0.38f}, {0.3f, 0.62f}, {0.12f, 0.62f}}, c, f);
    // The cone starts at 0.28, inside the body that ends at 0.3, so that no seam shows between
    // them.
    Fan(m, b, {{0.28f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.28f, 0.62f}}, c, f);
    if (waves) {
        Arc(m, b, 0.56f, 0.5f, 0.14f, -48, 48, 0.06f, c, f);
        Arc(m, b, 0.56f, 0.5f, 0.28f, -50, 50, 0.06f, c, f);
    }
}

// The slash across a switched-off symbol.
void Slash(Mesh& m, const Rect& b, Color c, float f) {
    Stroke(m, b, {{0.12f, 0.1f}, {0.9f, 0.9f}}, 0.075f, c, f);
}

void Share(Mesh& m, const Rect& b, Color c, float f) {
    Ellipse(m, b, 0.74f, 0.78f, 0.12f, 0.12f, 0, c, f);
    Ellipse(m, b, 0.26f, 0.5f, 0.12f, 0.12f, 0, c, f);
    Ellipse(m, b, 0.74f, 0.22f, 0.12f, 0.12f, 0, c, f);
    Stroke(m, b, {{0.26f, 0.5f}, {0.74f, 0.78f}}, 0.06f, c, f);
    Stroke(m, b, {{0.26f, 0.5f}, {0.74f, 0.22f}}, 0.06f, c, f);
}

// Three bars of a chart, for the statistics.
void Chart(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.14f, 0.12f}, {0.34f, 0.12f}, {0.34f, 0.52f}, {0.14f, 0.52f}}, c, f);
    Fan(m, b, {{0.40f, 0.12f}, {0.60f, 0.12f}, {0.60f, 0.88f}, {0.40f, 0.88f}}, c, f);
    Fan(m, b, {{0.66f, 0.12f}, {0.86f, 0.12f}, {0.86f, 0.68f}, {0.66f, 0.68f}}, c, f);
}

void Diamond(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.5f, 0.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}}, c, f);
}

// A small cross with flared ends, the ornament above the title.
void OrnamentCross(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.44f, 0.0f}, {0.56f, 0.0f}, {0.54f, 0.62f}, {0.46f, 0.62f}}, c, f);
    Fan(m, b, {{0.46f, 0.6f}, {0.54f, 0.6f}, {0.56f, 1.0f}, {0.44f, 1.0f}}, c, f);
    Fan(m, b, {{0.18f, 0.66f}, {0.18f, 0.78f}, {0.5f, 0.75f}, {0.5f, 0.69f}}, c, f);
    Fan(m, b, {{0.5f, 0.69f}, {0.5f, 0.75f}, {0.82f, 0.78f}, {0.82f, 0.66f}}, c, f);
}

// The end of a ribbon, notched: the tip points left; mirrored for the right end.
void RibbonTail(Mesh& m, const Rect& b, Color c, float f, bool right) {
    auto x = [right](float v) { return right ? 1 - v : v; };
    // The corners average (0.464, 0.5), to the right of the notch at 0.32, so the fan's centre
    // stays inside the ribbon. Mirroring keeps that true for the other end.
    Fan(m, b,
        {{x(0.0f), 0.0f}, {x(1.0f), 0.12f}, {x(1.0f), 0.88f}, {x(0.0f), 1.0f}, {x(0.32f), 0.5f}}, c,
        f);
}

// A five-pointed star (the bonus).
void Star(Mesh& m, const Rect& b, Color c, float f) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, starting straight up, outer and inner in turn. The centre
        // sits at 0.47 because the top point reaches 0.48 up but the lowest ones only 0.39 down,
        // which puts the star between 0.08 and 0.95.
        const float a = PI / 2 + PI * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? 0.48f : 0.2f;
        pts.push_back({0.5f + r * std::cos(a), 0.47f + r * std::sin(a)});
    }
    Fan(m, b, pts, c, f);
}

// A four-pointed sparkle: thin rays up, down and to the sides (the glint on Home's emblem).
void Sparkle(Mesh& m, const Rect& b, Color c, float f) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 8; ++i) {
        const float a = PI / 2 + PI * static_cast<float>(i) / 4;
        const float r = i % 2 == 0 ? 0.5f : 0.09f;
        pts.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
    }
    Fan(m, b, pts, c, f);
}

// A circling arrow (shuffle): most of a circle with an arrowhead at its open end.
void Circling(Mesh& m, const Rect& b, Color c, float f) {
    Arc(m, b, 0.5f, 0.5f, 0.3f, 60, 330, 0.1f, c, f);
    const float a = 60 * PI / 180;
    // This is where the arc starts: 60 degrees gives (0.65, 0.76), and the arrowhead's three
    // corners are set around it.
    const Vec2 tip{0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)};
    Fan(m, b,
        {{tip.x - 0.16f, tip.y + 0.06f},
         {tip.x + 0.08f, tip.y + 0.14f},
         {tip.x + 0.02f, tip.y - 0.14f}},
        c, f);
}

// A cog wheel (settings): a ring with eight teeth.
void Cog(Mesh& m, const Rect& b, Color c, float f) {
    for (int i = 0; i < 8; ++i) {
        const float a = PI * static_cast<float>(i) / 4;
        const float ca = std::cos(a), sa = std::sin(a);
        // Turns a tooth's own coordinates, outwards and sideways, to its angle: the tooth at 90
        // degrees ends at height 0.96.
        auto at = [&](float along, float across) {
            return Vec2{0.5f + along * ca - across * sa, 0.5f + along * sa + across * ca};
        };
        Fan(m, b, {at(0.26f, -0.07f), at(0.46f, -0.06f), at(0.46f, 0.06f), at(0.26f, 0.07f)}, c, f);
    }
    // The ring covers radius 0.17 to 0.31, which buries the roots of the teeth at 0.26 and leaves
    // the hole open.
    Arc(m, b, 0.5f, 0.5f, 0.24f, 0, 360, 0.14f, c, f);
}

// A page of a calendar: the sheet, its two rings and a grid of days.
void Calendar(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.12f, 0.66f}, {0.88f, 0.66f}, {0.88f, 0.84f}, {0.12f, 0.84f}}, c, f);
    // The first corner is given again at the end to close the sheet.
    Stroke(m, b, {{0.12f, 0.1f}, {0.88f, 0.1f}, {0.88f, 0.66f}, {0.12f, 0.66f}, {0.12f, 0.1f}},
           0.06f, c, f);
    Stroke(m, b, {{0.32f, 0.76f}, {0.32f, 0.94f}}, 0.07f, c, f);
    Stroke(m, b, {{0.68f, 0.76f}, {0.68f, 0.94f}}, 0.07f, c, f);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float x = 0.27f + 0.23f * static_cast<float>(col);
            const float y = 0.47f - 0.2f * static_cast<float>(row);
            Fan(m, b, {{x - 0.06f, y - 0.06f}, {x + 0.06f, y - 0.06f}, {x + 0.06f, y + 0.06f},
                       {x - 0.06f, y + 0.06f}},
                c, f);
        }
    }
}

// A medal: a disc with a star, hanging from a ribbon.
void Medal(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.3f, 1.0f}, {0.44f, 1.0f}, {0.56f, 0.6f}, {0.42f, 0.6f}}, c, f);
    Fan(m, b, {{0.56f, 1.0f}, {0.7f, 1.0f}, {0.58f, 0.6f}, {0.44f, 0.6f}}, c, f);
    // The ring's outer edge reaches up to 0.66, past the ribbons' ends at 0.6, so they join. The
    // star's 0.17 fits within the inner radius of 0.22.
    Arc(m, b, 0.5f, 0.36f, 0.26f, 0, 360, 0.08f, c, f);
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = PI / 2 + PI * static_cast<float>(i) / 5;
        const float r = i % 2 == 0 ? 0.17f : 0.07f;
        pts.push_back({0.5f + r * std::cos(a), 0.355f + r * std::sin(a)});
    }
    Fan(m, b, pts, c, f);
}

// A flame (the run of days): a round foot rising to a leaning point, with a second tongue.
void Flame(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b,
        {{0.5f, 0.04f}, {0.68f, 0.09f}, {0.8f, 0.22f}, {0.83f, 0.38f}, {0.78f, 0.55f},
         {0.69f, 0.68f}, {0.63f, 0.8f}, {0.6f, 0.97f}, {0.48f, 0.85f}, {0.37f, 0.73f},
         {0.3f, 0.62f}, {0.22f, 0.68f}, {0.2f, 0.5f}, {0.19f, 0.36f}, {0.23f, 0.21f},
         {0.33f, 0.09f}},
        c, f);
}

// A bookmark ribbon with a notched foot (a verse kept).
void Bookmark(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.26f, 0.94f}, {0.74f, 0.94f}, {0.74f, 0.06f}, {0.5f, 0.28f}, {0.26f, 0.06f}}, c,
        f);
}

// An open book (a book of the Bible finished).
void OpenBook(Mesh& m, const Rect& b, Color c, float f) {
    Fan(m, b, {{0.06f, 0.22f}, {0.47f, 0.14f}, {0.47f, 0.8f}, {0.06f, 0.88f}}, c, f);
    Fan(m, b, {{0.53f, 0.14f}, {0.94f, 0.22f}, {0.94f, 0.88f}, {0.53f, 0.8f}}, c, f);
}

}  // namespace

void GameSprites::RegisterAll() {
    using engine::SpriteLibrary;
    // One picture stands for the whole set, so this name has to stay one of those registered
    // below, or every call would register them all again.
    if (SpriteLibrary::Has("music_on")) return;
    SpriteLibrary::Register(
        "music_on", [](Mesh& m, const Rect& b, Color c, float f) { MusicNote(m, b, c, f); });
    SpriteLibrary::Register("music_off", [](Mesh& m, const Rect& b, Color c, float f) {
        // A full alpha of 1 becomes 0.55 for the note alone, so the slash stands out at full
        // strength.
        MusicNote(m, b, c.WithAlpha(c.a * 0.55f), f);
        Slash(m, b, c, f);
    });
    SpriteLibrary::Register(
        "sound_on", [](Mesh& m, const Rect& b, Color c, float f) { Speaker(m, b, c, f, true); });
    SpriteLibrary::Register("sound_off", [](Mesh& m, const Rect& b, Color c, float f) {
        Speaker(m, b, c.WithAlpha(c.a * 0.55f), f, false);
        // The two strokes cross at (0.75, 0.5), in the place of the waves left out above.
        Stroke(m, b, {{0.62f, 0.36f}, {0.88f, 0.64f}}, 0.06f, c, f);
        Stroke(m, b, {{0.62f, 0.64f}, {0.88f, 0.36f}}, 0.06f, c, f);
    });
    SpriteLibrary::Register("share", Share);
    SpriteLibrary::Register("chart", Chart);
    SpriteLibrary::Register("star", Star);
    SpriteLibrary::Register("sparkle", Sparkle);
    SpriteLibrary::Register("shuffle", Circling);
    SpriteLibrary::Register("settings", Cog);
    SpriteLibrary::Register("coin", Coin);
    SpriteLibrary::Register("calendar", Calendar);
    SpriteLibrary::Register("medal", Medal);
    SpriteLibrary::Register("flame", Flame);
    SpriteLibrary::Register("bookmark", Bookmark);
    SpriteLibrary::Register("open_book", OpenBook);
    SpriteLibrary::Register("ornament_diamond", Diamond);
    SpriteLibrary::Register("ornament_cross", OrnamentCross);
    SpriteLibrary::Register("ribbon_tail_left", [](Mesh& m, const Rect& b, Color c, float f) {
        RibbonTail(m, b, c, f, false);
    });
    SpriteLibrary::Register("ribbon_tail_right", [](Mesh& m, const Rect& b, Color c, float f) {
        RibbonTail(m, b, c, f, true);
    });
}
