#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "content/BookAbbrv.h"

// The tables the division screen's entries are prepared from: the ten divisions in order with
// the number of consecutive worlds each holds (starting at world 0), the book names, and the
// resource locations of the templates and of the authoring folder used when preparing them.
class BookMakerEx {
  public:
    // Number of divisions.
    static constexpr int32_t DIVISION_COUNT = 10;
    // The division names; the first is the project's own.
    static const std::array<std::string_view, DIVISION_COUNT> divisionNames;
    // How many consecutive worlds each division holds (sums to 67).
    static const std::array<int32_t, DIVISION_COUNT> divisions;
    // The book names used when preparing the entries, index = world.
    static const std::array<std::string_view, BOOK_COUNT> names;
    // Resource location of the division entry template.
    static constexpr std::string_view divisionTemplatePath = "Templates/Division";
    // Resource location of the book button template.
    static constexpr std::string_view bookButtonTemplatePath = "Templates/BookButton";
    // Folder the prepared entries are authored into.
    static constexpr std::string_view authoringFolder = "scenes/SelectWorld";

    // The division index of a world, or -1 outside 0 to 66.
    static int32_t DivisionOf(int32_t world);
};
