#pragma once

#include <string>

// The play scene ("MainEx"): the verse's name, the coin balance and the pause button along the
// top; the answer rows (a one-column grid of 4 rows for small batches, a two-column grid of 9
// rows for large ones, 7 cells a row); the preview bubble of the word being spelled; the letter
// wheel with its trail; the hint button with its price, the shuffle button and the extra-word
// button with its bonus glow; the two short messages, the compliment and the play dialogs.
class MainEx {
  public:
    // Rows of the one-column grid.
    static constexpr int ONE_COLUMN_ROWS = 4;
    // Rows of the two-column grid.
    static constexpr int TWO_COLUMN_ROWS = 9;
    // Cells of every row.
    static constexpr int CELLS_PER_ROW = 7;
    // Wheel centre on the canvas (pixels from the centre, y up).
    static constexpr float WHEEL_X = 0;
    static constexpr float WHEEL_Y = -345;
    // Scale of the wheel's centre node: slot radius 90 becomes 153 canvas pixels.
    static constexpr float WHEEL_SCALE = 1.7f;
    // Hit radius around a letter, in world units (90 canvas pixels across).
    static constexpr float HIT_RADIUS = 0.45f;

    // Builds the scene's objects (the scene list registers it under NAME).
    static void Build();
};
