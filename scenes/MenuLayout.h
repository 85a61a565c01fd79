#pragma once

#include <array>

#include "engine/core/Vec2.h"

// Where the menus' parts go on a canvas of a given size (pure). The mode cards stand in a
// column in portrait and two by two in landscape; the chapter and verse grids take as many
// columns as the width holds. Centres in canvas pixels from the canvas's centre.
class MenuLayout {
  public:
    // A mode card's designed size.
    static constexpr engine::Vec2 MODE_CARD{620, 168};

    // The four mode cards (Classic, Chapter, Book, Bible) and their scale.
    std::array<engine::Vec2, 4> modeCards;
    float modeCardScale = 1;

    // The mode cards for a canvas of the given size.
    static MenuLayout For(engine::Vec2 canvas);
    // The columns of a grid of cells `cell` wide with `spacing` between them in a band `width`
    // wide: as many as fit, at least `fewest`.
    static int Columns(float width, float cell, float spacing, int fewest);
};
