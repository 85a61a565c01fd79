#pragma once

#include <string>
#include <string_view>

namespace engine {
class Text;
}

// Text helpers of the menu screens.
class MenuText {
  public:
    // The text with its ASCII letters in upper case.
    static std::string Upper(std::string_view text);
    // Lowers a label's font size (down to minSize) until its text fits its width on one line.
    static void FitWidth(engine::Text* label, float minSize);
    // Sets a label's text at fullSize, then lowers the size (down to minSize) until the wrapped
    // text fits the label's height.
    static void SetFitHeight(engine::Text* label, const std::string& text, float fullSize,
                             float minSize);
};
