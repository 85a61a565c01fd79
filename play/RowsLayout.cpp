/*
 * Sizes the answer rows so that they fit a fixed area in one or two columns. CellSize finds the
 * largest square cell that the height, the width and maxCell allow; Fit rounds it down and derives
 * from it the grid's spacing, the rows, the cells and the parts inside them. Since every size
 * comes from that one cell, Fit can be run again whenever the rows change.
 */
#include "play/RowsLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/Cell.h"
#include "play/LineWordEx.h"

// Raising both counts to at least 1 keeps the divisions valid for an empty grid. Five words in two
// columns make (5 + 1) / 2 = 3 rows; with a height of 300 and a row gap of 10 that allows (300 -
// 20) / 3, about 93.3. The floor of 1 keeps the size positive when the gaps alone outgrow the
// area.
float RowsLayout::CellSize(int count, int longest, bool oneColumn) const {
    count = std::max(count, 1);
    longest = std::max(longest, 1);
    const Spacing& s = oneColumn ? one : two;
    const int columns = oneColumn ? 1 : 2;
    const int rows = (count + columns - 1) / columns;
    const float byHeight =
        (area.y - static_cast<float>(rows - 1) * s.row) / static_cast<float>(rows);
    const float rowWidth = (area.x - static_cast<float>(columns - 1) * s.column) / columns;
    const float byWidth =
        (rowWidth - static_cast<float>(longest - 1) * s.cell) / static_cast<float>(longest);
    return std::max(1.0f, std::min({maxCell, byHeight, byWidth}));
}

// Only the first count rows decide the size, but every row in the list is then given it, so none
// may be null. Without a grid nothing is resized.
void RowsLayout::Fit(engine::GameObject* grid, const std::vector<LineWordEx*>& rows, size_t count,
                     bool oneColumn) {
    if (!grid) return;
    count = std::min(count, rows.size());
    int longest = 1;
    for (size_t i = 0; i < count; ++i) {
        longest = std::max(longest, static_cast<int>(rows[i]->answer.size()));
    }
    // Rounding down gives whole sizes without outgrowing the fit.
    const float c = std::floor(CellSize(static_cast<int>(count), longest, oneColumn));
    const Spacing& s = oneColumn ? one : two;
    const float rowWidth =
        static_cast<float>(longest) * c + static_cast<float>(longest - 1) * s.cell;
    // Rows held small by their width spread over the height they leave free (a little: they
    // still read as one grid), so the band is filled rather than left empty around them.
    const int columns = oneColumn ? 1 : 2;
    const int lines = (static_cast<int>(std::max<size_t>(count, 1)) + columns - 1) / columns;
    const float spare = area.y - static_cast<float>(lines) * c -
                        static_cast<float>(lines - 1) * s.row;
    // Dividing by lines + 1 leaves a share over for the outer edges: 3 lines with 40 spare widen
    // each of the 2 gaps by 10 and leave 20. The lower bound matters when the minimum cell size
    // makes spare negative; a single line has no gap to widen.
    const float rowGap =
        s.row + (lines > 1 ? std::clamp(spare / static_cast<float>(lines + 1), 0.0f,
                                        c * MAX_EXTRA_ROW_GAP)
                           : 0.0f);
    if (auto* layout = grid->GetComponent<engine::GridLayout>()) {
        layout->cellSize = {rowWidth, c};
        layout->spacing = {s.column, rowGap};
    }
    const float scale = c * letterScalePerPixel;
    for (LineWordEx* row : rows) {
        engine::GameObject* go = row->gameObject();
        go->SetSize({rowWidth, c});
        if (auto* layout = go->GetComponent<engine::GridLayout>()) {
            layout->cellSize = {c, c};
            layout->spacing = {s.cell, 0};
        }
        for (int i = 0; i < go->childCount(); ++i) {
            engine::GameObject* cellNode = go->GetChild(i);
            Cell* cell = cellNode->GetComponent<Cell>();
            if (!cell) continue;
            cellNode->SetSize({c, c});
            for (int k = 0; k < cellNode->childCount(); ++k) {
                engine::GameObject* part = cellNode->GetChild(k);
                const bool edge = part->name() == "Edge";
                if (part->name() == "Shine") {
                    // The current row's rule at the cell's foot.
                    part->SetSize({c * 0.56f, std::max(3.0f, c * 0.065f)});
                    part->SetLocalPosition({0, -c * 0.36f});
                    continue;
                }
                // The edge is 4 larger than the cell, so it shows as a rim around the face, with a
                // slightly rounder corner to match.
                part->SetSize(edge ? engine::Vec2{c + 4, c + 4} : engine::Vec2{c, c});
                if (auto* image = part->GetComponent<engine::Image>()) {
                    image->cornerRadius = c * (edge ? 0.2f : 0.18f);
                }
            }
            // Recorded on the cell as well as applied to the letter, so the cell's own idea of its
            // normal letter scale follows the new size.
            cell->originLetterScale = {scale, scale};
            if (cell->letterText)
                cell->letterText->gameObject()->SetLocalScale(cell->originLetterScale);
        }
    }
}
