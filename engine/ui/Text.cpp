#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"

namespace engine {

Text::Text() {
    raycastTarget = false;
}

TextLayout::Style Text::Style() const {
    return {font, bold, fontSize, lineSpacing};
}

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
    return LayoutFor(w, wrap && w > 0, drawn_);
}

float Text::PreferredWidth() const {
    if (text.empty()) return 0;
    float w = 0;
    for (auto& l : LayoutFor(0, false, unwrapped_)) w = std::max(w, l.width);
    return w;
}

float Text::PreferredHeight() const {
    if (text.empty()) return 0;
    return static_cast<float>(Lines().size()) * TextLayout::LineHeight(Style());
}

Vec2 Text::LineOrigin(int i) const {
    const auto& lines = Lines();
    Rect r = LocalRect();
    float lh = TextLayout::LineHeight(Style());
    float block = static_cast<float>(lines.size()) * lh;
    float top = r.max.y;
    if (verticalAlignment == TextVerticalAlign::Middle) top = r.max.y - (r.Height() - block) * 0.5f;
    if (verticalAlignment == TextVerticalAlign::Bottom) top = r.min.y + block;
    float x = r.min.x;
    if (i >= 0 && i < static_cast<int>(lines.size())) {
        const auto& l = lines[i];
        if (l.align == TextAlign::Center) x = r.min.x + (r.Width() - l.width) * 0.5f;
        if (l.align == TextAlign::Right) x = r.max.x - l.width;
    }
    return {x, top - static_cast<float>(i) * lh};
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
        if (lines[i].text.empty()) continue;
        run.text = lines[i].text;
        run.width = lines[i].width;
        run.origin = f.Map(LineOrigin(i));
        painter.DrawText(run);
    }
}

}  // namespace engine
