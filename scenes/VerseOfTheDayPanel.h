#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

// Home's verse of the day: today's verse (by the calendar date, the same for every player),
// its reference and a "Play it" button that plays it on the classic play screen without moving
// the classic position. A pack without the list shows Psalm 119:105 and no button.
class VerseOfTheDayPanel {
  public:
    // Builds the panel (640 x 186 canvas pixels) under the canvas, centred at pos.
    static engine::GameObject* Build(engine::GameObject* canvas, engine::Vec2 pos);
};
