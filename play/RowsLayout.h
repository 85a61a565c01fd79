#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class LineWordEx;

namespace engine {
class GameObject;
}  // namespace engine

// Sizes the answer cells of each batch to the space the play screen gives the rows (between the
// verse strip and the word preview): as large as the batch's row count and longest word allow,
// never above a readable maximum, rows centred in the area and spread a little over the height
// their width leaves free. The word region calls Fit whenever a
// batch is laid out; only sizes change, never which rows or cells are shown.
class RowsLayout : public engine::Component {
  public:
    // The spacing of one kind of grid.
    struct Spacing {
        // Between the cells of a row.
        float cell = 8;
        // Between rows.
        float row = 14;
        // Between the two columns (two-column grid only).
        float column = 24;
    };

    // The area the rows may fill, in canvas pixels.
    engine::Vec2 area{660, 300};
    // The most a row gap grows into free height, as a share of the cell.
    static constexpr float MAX_EXTRA_ROW_GAP = 0.4f;
    // The largest cell; the smallest one a batch can need stays readable at 40.
    float maxCell = 84;
    // Spacing of the one-column and the two-column grid.
    Spacing one{8, 14, 0};
    Spacing two{5, 12, 24};
    // The letter's scale per canvas pixel of cell (the letter label's font is fixed).
    float letterScalePerPixel = 0.75f / 76;

    // The cell side for a batch of `count` words whose longest has `longest` letters.
    float CellSize(int count, int longest, bool oneColumn) const;
    // Resizes the grid, its rows and their cells for the first `count` rows' words.
    void Fit(engine::GameObject* grid, const std::vector<LineWordEx*>& rows, size_t count,
             bool oneColumn);
};
