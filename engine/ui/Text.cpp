/*
 * Lays out a label's text and uses that one layout for measuring, hit-testing words and painting.
 * Lines are built on demand and cached against the properties they came from, so changing a
 * property needs no notification: the next query notices the difference. LineOrigin places each
 * line in local space, and both WordAt and Paint rely on it, which keeps the words found under a
 * point in step with what is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Painter.h"

namespace engine {

Text::Text() {
    raycastTarget = false;
}

TextLayout::Style Text::Style() const {
    return {font, bold, fontSize, lineSpacing};
}

// A new property that affects the layout has to join both the comparison and the copies below, or
// stale lines would be returned. The returned reference points into the cache, so its contents
// change when the same cache is rebuilt.
const std::vector<TextLayout::Line>& Text::LayoutFor(float width, bool wrapped,
                                                     Cache& cache) const {
    if (cache.text == text && cache.font == font && cache.bold == bold &&
        cache.fontSize == fontSize && cache.lineSpacing == lineSpacing && cache.width == width &&
        cache.wrap == wrapped && cache.alignment == alignment) {
        return cache.lines;
    }
    cache.text = text;
    cache.font = font;
    cache.bold = bold;
    cache.fontSize = fontSize;
    cache.lineSpacing = lineSpacing;
    cache.width = width;
    cache.wrap = wrapped;
    cache.alignment = alignment;
    cache.lines = TextLayout::Build(text, Style(), wrapped ? width : 0, Rich(), alignment);
    return cache.lines;
}

const std::vector<TextLayout::Line>& Text::Lines() const {
    float w = gameObject()->size().x;
    // A rectangle without width cannot wrap anything, so its lines stay whole.
    return LayoutFor(w, wrap && w > 0, drawn_);
}

float Text::PreferredWidth() const {
    if (text.empty()) return 0;
    float w = 0;
    // Uses a cache of its own, so asking for the natural width does not throw away the wrapped
    // lines.
    for (auto& l : LayoutFor(0, false, unwrapped_)) w = std::max(w, l.width);
    return w;
}

float Text::PreferredHeight() const {
    if (text.empty()) return 0;
    // Depends on the present width through wrapping, so set the width before asking for the
    // height.
    return static_cast<float>(Lines().size()) * TextLayout::LineHeight(Style());
}

Vec2 Text::LineOrigin(int i) const {
    const auto& lines = Lines();
    Rect r = LocalRect();
    float lh = TextLayout::LineHeight(Style());
    float block = static_cast<float>(lines.size()) * lh;
    float top = r.max.y;
    // With a height of 100 and two lines of 20, the block is 40 and starts 30 below the top edge;
    // text taller than the rectangle sticks out equally at both ends.
    if (verticalAlignment == TextVerticalAlign::Middle) top = r.max.y - (r.Height() - block) * 0.5f;
    if (verticalAlignment == TextVerticalAlign::Bottom) top = r.min.y + block;
    float x = r.min.x;
    // An index outside the lines still gets a height, with x at the left edge.
    if (i >= 0 && i < static_cast<int>(lines.size())) {
        const auto& l = lines[i];
        if (l.align == TextAlign::Center) x = r.min.x + (r.Width() - l.width) * 0.5f;
        if (l.align == TextAlign::Right) x = r.max.x - l.width;
    }
    return {x, top - static_cast<float>(i) * lh};
}

std::string Text::WordAt(Vec2 world, int* lineIndex) const {
    if (text.empty() || fontSize <= 0) return {};
    const Vec2 local = gameObject()->InverseTransformPoint(world);
    const auto& lines = Lines();
    const float lh = TextLayout::LineHeight(Style());
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Vec2 origin = LineOrigin(i);
        // Line origins are top-left corners, so a line covers the span from origin.y down to
        // origin.y - lh. A point exactly between two lines goes to the upper one.
        if (local.y > origin.y || local.y < origin.y - lh) continue;
        const std::string& line = lines[i].text;
        // Each word's extent is measured by the width of the text up to its ends.
        for (size_t start = 0; start < line.size();) {
            start = line.find_first_not_of(' ', start);
            if (start == std::string::npos) break;
            size_t end = line.find(' ', start);
            if (end == std::string::npos) end = line.size();
            const FontFace face = lines[i].face;
            // In "to be", the second word runs from the width of "to " to the width of "to be".
            const float left =
                origin.x + FontLibrary::TextWidth(face, bold, fontSize, line.substr(0, start));
            const float right =
                origin.x + FontLibrary::TextWidth(face, bold, fontSize, line.substr(0, end));
            if (local.x >= left && local.x <= right) {
                if (lineIndex) *lineIndex = i;
                return line.substr(start, end - start);
            }
            start = end;
        }
        // The point was within this line's height but on a space or beside the text; lineIndex
        // stays untouched.
        return {};
    }
    return {};
}

void Text::Paint(Painter& painter) const {
    if (text.empty() || fontSize <= 0) return;
    Color c = EffectiveColor();
    if (c.a <= 0) return;
    const auto& lines = Lines();
    Frame f = WorldFrame();
    float rot = gameObject()->rotation();
    Vec2 scale{f.ex.Length(), f.ey.Length()};
    Painter::TextRun run;
    run.face = font;
    run.bold = bold;
    run.size = fontSize;
    run.color = c;
    run.rotation = rot;
    run.scale = scale;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        // Blank lines draw nothing but still count in i, so the lines after them keep their place.
        if (lines[i].text.empty()) continue;
        run.text = lines[i].text;
        // Lines can differ in face, so this replaces the label's own font set above.
        run.face = lines[i].face;
        run.width = lines[i].width;
        run.origin = f.Map(LineOrigin(i));
        painter.DrawText(run);
    }
}

}  // namespace engine
