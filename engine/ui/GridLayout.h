#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Lays out the active children of its object in a grid of equal cells, in child order, row by
// row from the upper-left corner: cell size, spacing, padding, and either a fixed number of
// columns, a fixed number of rows, or as many columns as fit the width. Each child gets the cell's
// size and is centred in its cell. With fitContent the object's own rectangle grows or shrinks
// to hold every cell (the content of a scroll view). Children's own RectLayouts are ignored.
class GridLayout : public Component {
  public:
    // How the number of columns is chosen.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    // Where the block of cells sits when it is smaller than the rectangle.
    enum class Alignment { UpperLeft, UpperCenter, MiddleCenter };

    // Size of every cell.
    Vec2 cellSize{100, 100};
    // Gap between cells (x between columns, y between rows).
    Vec2 spacing;
    // Padding inside the rectangle.
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // How the column count is chosen.
    Constraint constraint = Constraint::FixedColumnCount;
    // The fixed number of columns or rows.
    int constraintCount = 1;
    // Placement of the block of cells.
    Alignment alignment = Alignment::UpperLeft;
    // Resize the object's rectangle to fit the cells (height with fixed columns or flexible,
    // width with fixed rows), keeping its top-left corner.
    bool fitContent = false;

    // Places the children now.
    void Apply();
    // Columns and rows used for n children.
    Vec2 GridShape(int n) const;
    // The local position of the centre of cell (column, row).
    Vec2 CellCenter(int column, int row) const;

  protected:
    void Awake() override;
};

}  // namespace engine
