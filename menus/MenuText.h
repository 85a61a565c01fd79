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
};
