#pragma once

#include "engine/core/Vec2.h"
#include "ui/Box.h"

// Where the play screen's parts go on a canvas of a given size (pure: the same size always gives
// the same boxes). The reference portrait (720 x 1280) is the screen as it was designed; a taller
// portrait gives its extra height to the rows and the wheel, a wider one its width to the verse
// strip and the rows. A landscape canvas puts the title bar across the top, the verse strip and
// the rows on the left, and the word preview over the wheel with Bonus, Shuffle and Hint on the
// right. Boxes are in canvas pixels from the canvas's centre.
class PlayLayout {
  public:
    // The wheel's reference diameter; `wheelScale` scales the wheel node from it.
    static constexpr float WHEEL = 460;
    // A round button's side (Bonus, Shuffle, Hint).
    static constexpr float BUTTON = 104;
    // The short messages' pill, and the meaning's (one line) in portrait.
    static constexpr engine::Vec2 MESSAGE{520, 60};
    static constexpr engine::Vec2 MEANING{640, 60};

    // The title bar across the top (pause, the verse's name, the coins).
    Box topBar;
    // Inside the top bar, from its centre: the pause button, the name, the coin pill.
    engine::Vec2 pause;
    engine::Vec2 coins;
    // The width the verse's name may take.
    float nameWidth = 280;
    // The verse strip.
    Box strip;
    // The band of the answer rows.
    Box rows;
    // The word preview bubble.
    Box preview;
    // The wheel (a square of its diameter) and the scale of its contents from the reference.
    Box wheel;
    float wheelScale = 1;
    // The three round buttons (centres; BUTTON wide).
    engine::Vec2 shuffle;
    engine::Vec2 hint;
    engine::Vec2 bonus;
    // Where the praise pops up.
    engine::Vec2 compliment;
    // The short messages (already found, not a word): in the preview's place in portrait; in
    // landscape above the wheel's top, right of the bonus button's glow.
    Box message;
    // A new bonus word's meaning (one line): over the preview, where it stands for the word it
    // names.
    Box meaning;
    // True for the side-by-side landscape arrangement.
    bool landscape = false;

    // The layout for a canvas of the given size.
    static PlayLayout For(engine::Vec2 canvas);
};
