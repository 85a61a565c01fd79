#pragma once

#include <string>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAlign.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextVerticalAlign.h"

namespace engine {

// A text label: its text in a face (serif or sans, regular or bold) at a size in local units,
// in its colour, aligned inside its object's rectangle, wrapped at the rectangle's width when
// wrap is on. Its preferred width and height are measured from the real font through SDL_ttf,
// so layouts made headless agree with what is drawn. The layout is cached and only redone when
// the text, the style or the width changes. Labels are not raycast targets by default.
class Text : public Graphic {
  public:
    Text();

    // The text shown (UTF-8; "\n" breaks lines).
    std::string text;
    // The face.
    FontFace font = FontFace::Sans;
    // Bold weight.
    bool bold = false;
    // Font size in local units (canvas pixels under the canvas).
    float fontSize = 32;
    // Horizontal alignment of the lines.
    TextAlign alignment = TextAlign::Left;
    // Vertical alignment of the block of lines.
    TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
    // Wrap lines at the rectangle's width.
    bool wrap = true;
    // Multiplier of the font's line height.
    float lineSpacing = 1;

    // Width of the text without wrapping: its widest line.
    float PreferredWidth() const;
    // Height of the text as laid out in the current width (wrapped when wrap is on).
    float PreferredHeight() const;
    // The lines as drawn in the current rectangle.
    const std::vector<TextLayout::Line>& Lines() const;
    // The style used for layout.
    TextLayout::Style Style() const;
    // Local top-left corner of line i as drawn.
    Vec2 LineOrigin(int i) const;
    // The word drawn at a world point (the run of characters between spaces it falls in, as
    // drawn), or empty when the point is on no word; lineIndex (when given) gets its line.
    std::string WordAt(Vec2 world, int* lineIndex = nullptr) const;

    void Paint(Painter& painter) const override;

  protected:
    // True for labels that read rich-text tags.
    virtual bool Rich() const { return false; }

  private:
    struct Cache {
        std::string text;
        FontFace font = FontFace::Sans;
        bool bold = false;
        float fontSize = -1;
        float lineSpacing = 1;
        float width = -1;
        bool wrap = false;
        TextAlign alignment = TextAlign::Left;
        std::vector<TextLayout::Line> lines;
    };
    const std::vector<TextLayout::Line>& LayoutFor(float width, bool wrapped, Cache& cache) const;
    mutable Cache drawn_;
    mutable Cache unwrapped_;
};

}  // namespace engine
