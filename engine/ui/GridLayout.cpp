/*
 * Places an object's active children in equal cells, row by row. Apply gathers the children, asks
 * GridShape for columns and rows, resizes the object if fitContent is set, then positions each
 * child through CellCenter. CellCenter reads the object's current rectangle, so the resize has to
 * come before the placement.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void GridLayout::Awake() {
    UiSystem::Install();
}

Vec2 GridLayout::GridShape(int n) const {
    int cols = 1;
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            cols = count;
            break;
        case Constraint::FixedRowCount:
            // Rounds up, so 7 children in 3 rows need 3 columns. Since cells fill row by row,
            // fewer rows may be used: 4 children give 2 columns and 2 rows.
            cols = std::max(1, (n + count - 1) / count);
            break;
        case Constraint::Flexible: {
            float avail = gameObject()->size().x - paddingLeft - paddingRight;
            float step = cellSize.x + spacing.x;
            // The last column needs no gap after it, so one spacing is added to the width: for 320
            // wide, cells of 100 and gaps of 10, 330 / 110 gives 3 columns.
            cols = step > 0 ? static_cast<int>(std::floor((avail + spacing.x) / step)) : 1;
            cols = std::max(1, cols);
            break;
        }
    }
    int rows = n > 0 ? (n + cols - 1) / cols : 0;
    if (constraint == Constraint::FixedRowCount) rows = std::min(rows, count);
    return {static_cast<float>(cols), static_cast<float>(rows)};
}

Vec2 GridLayout::CellCenter(int column, int row) const {
    GameObject* o = gameObject();
    Rect r = Rect::FromSizePivot(o->size(), o->pivot());
    int n = 0;
    for (int i = 0; i < o->childCount(); ++i) {
        if (o->GetChild(i)->activeSelf()) ++n;
    }
    Vec2 shape = GridShape(n);
    float blockW = shape.x * cellSize.x + std::max(0.0f, shape.x - 1) * spacing.x;
    float blockH = shape.y * cellSize.y + std::max(0.0f, shape.y - 1) * spacing.y;
    float availW = r.Width() - paddingLeft - paddingRight;
    float availH = r.Height() - paddingTop - paddingBottom;
    float ox = 0, oy = 0;
    if (alignment != Alignment::UpperLeft) ox = (availW - blockW) * 0.5f;
    if (alignment == Alignment::MiddleCenter) oy = (availH - blockH) * 0.5f;
    float left = r.min.x + paddingLeft + ox;
    // Local y points up, so rows count down from the rectangle's upper edge.
    float top = r.max.y - paddingTop - oy;
    return {left + column * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
            top - row * (cellSize.y + spacing.y) - cellSize.y * 0.5f};
}

void GridLayout::Apply() {
    GameObject* o = gameObject();
    std::vector<GameObject*> kids;
    for (int i = 0; i < o->childCount(); ++i) {
        GameObject* c = o->GetChild(i);
        if (c->activeSelf() && !c->IsDestroyed()) kids.push_back(c);
    }
    int n = static_cast<int>(kids.size());
    Vec2 shape = GridShape(n);
    int cols = static_cast<int>(shape.x);
    if (fitContent) {
        Rect r = Rect::FromSizePivot(o->size(), o->pivot());
        Vec2 size = o->size();
        if (constraint == Constraint::FixedRowCount) {
            size.x = paddingLeft + paddingRight + shape.x * cellSize.x +
                     std::max(0.0f, shape.x - 1) * spacing.x;
        } else {
            size.y = paddingTop + paddingBottom + shape.y * cellSize.y +
                     std::max(0.0f, shape.y - 1) * spacing.y;
        }
        // Keep the top-left corner where it was.
        Vec2 topLeft{r.min.x, r.max.y};
        Vec2 pv = o->pivot();
        // Where the pivot must move, in the old local space. With a centred pivot, growing from
        // 100 to 300 high gives 50 - 0.5 * 300 = -100, and the top stays at -100 + 150 = 50.
        Vec2 pivotLocal{topLeft.x + pv.x * size.x, topLeft.y - (1 - pv.y) * size.y};
        o->SetLocalPosition(o->localPosition() + pivotLocal.Scaled(o->localScale()));
        o->SetSize(size);
    }
    for (int i = 0; i < n; ++i) {
        GameObject* c = kids[i];
        Vec2 center = CellCenter(i % cols, i / cols);
        Vec2 pv = c->pivot();
        c->SetSize(cellSize);
        // A position places the child's pivot, so it is offset from the cell's centre: pivot (0,
        // 1) in a 100 by 100 cell shifts by (-50, 50), the upper-left corner.
        c->SetLocalPosition(center + Vec2{(pv.x - 0.5f) * cellSize.x, (pv.y - 0.5f) * cellSize.y});
    }
}

}  // namespace engine
