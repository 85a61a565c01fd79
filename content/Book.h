#pragma once

#include <array>
#include <string_view>

#include "content/BookAbbrv.h"

// The chapter screen's book: its display-name table, index = world ("Psalm" for world 19,
// "Song of Songs" for world 22). The screen shows the entry of the current world as its title.
class Book {
  public:
    // The display names of the 67 worlds.
    static const std::array<std::string_view, BOOK_COUNT> names;
};
