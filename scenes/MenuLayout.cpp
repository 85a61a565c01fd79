/*
 * Computes menu positions from the canvas size, measured from its centre with y up: mode cards in
 * a column or a two-by-two grid, and how many grid columns fit a width.
 */
#include "scenes/MenuLayout.h"

#include <algorithm>

#include "scenes/MenuScreen.h"
#include "ui/ShapeLayout.h"

using engine::Vec2;

MenuLayout MenuLayout::For(Vec2 canvas) {
    MenuLayout l;
    const float subtitle = MenuScreen::SubtitleY(canvas);
    const float foot = -canvas.y / 2;
    if (!ShapeLayout::IsLandscape(canvas)) {
        // A column under the subtitle, 200 apart (300 to -300 in the reference portrait).
        for (int i = 0; i < 4; ++i) {
            l.modeCards[i] = {0, subtitle - 154 - 200 * static_cast<float>(i)};
        }
        return l;
    }
    // Two by two, centred in the room under the subtitle.
    l.modeCardScale = std::min(1.0f, (canvas.x / 2 - 48) / MODE_CARD.x);
    const float top = subtitle - 38;
    const float bottom = foot + 30;
    const float middle = (top + bottom) / 2;
    const float dy = (MODE_CARD.y + 32) * l.modeCardScale / 2;
    const float dx = canvas.x / 4 - 5;
    l.modeCards = {Vec2{-dx, middle + dy}, Vec2{dx, middle + dy}, Vec2{-dx, middle - dy},
                   Vec2{dx, middle - dy}};
    return l;
}

int MenuLayout::Columns(float width, float cell, float spacing, int fewest) {
    // The last column needs no spacing after it, hence the added one: width 500, cell 100, spacing
    // 20 gives 520 / 120, so 4.
    const int fit = static_cast<int>((width + spacing) / (cell + spacing));
    return std::max(fewest, fit);
}
