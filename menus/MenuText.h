#pragma once

#include <string>
#include <string_view>

// Text helpers of the menu screens.
class MenuText {
  public:
    // The text with its ASCII letters in upper case.
    static std::string Upper(std::string_view text);
};
