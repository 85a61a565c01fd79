#pragma once

#include "engine/ui/Text.h"

namespace engine {

// A text label that reads inline tags: <align=left>, <align=center>, <align=right> and their
// closing </align> set the alignment of the lines that start inside them, <smallcaps> and
// </smallcaps> set the paragraphs that start inside them in small capitals (FontFace::SmallCaps),
// and <br> breaks a line. Lines break at "\n" and wrap inside the rectangle like a plain label.
class RichText : public Text {
  protected:
    bool Rich() const override { return true; }
};

}  // namespace engine
