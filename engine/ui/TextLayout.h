#pragma once

#include <string>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/TextAlign.h"

namespace engine {

// Breaks text into lines as a label draws it: at line breaks, and, when a width is given, at
// the spaces that keep each line within it (a word wider than the line is broken between
// characters). Spaces at the start of a paragraph are kept (an indent); spaces where a line is
// wrapped are dropped. With rich text, the tags <align=left|center|right>, </align> and <br>
// are read and removed: a line takes the alignment in force where it starts. <smallcaps> and
// </smallcaps> set the paragraphs that start between them in the small-capitals face.
class TextLayout {
  public:
    // The font settings of a layout.
    struct Style {
        FontFace face = FontFace::Sans;
        bool bold = false;
        float size = 32;
        // Multiplier of the font's line height.
        float lineSpacing = 1;
    };
    // One laid-out line.
    struct Line {
        std::string text;
        // Width in local units.
        float width = 0;
        TextAlign align = TextAlign::Left;
        // The face it is set in (the style's, or the small capitals of rich text).
        FontFace face = FontFace::Sans;
    };

    // Lays text out; maxWidth <= 0 means no wrapping.
    static std::vector<Line> Build(const std::string& text, const Style& style, float maxWidth,
                                   bool rich, TextAlign defaultAlign);
    // Distance between baselines for a style.
    static float LineHeight(const Style& style);
    // The text with rich-text tags removed (what a rich label shows).
    static std::string StripTags(const std::string& text);
};

}  // namespace engine
