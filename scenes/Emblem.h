#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

// The game's emblem: the letters of a word on a wheel, as the player meets them in play. Home
// shows it, and the build draws the application icon from it.
class Emblem {
  public:
    // The emblem's size in canvas pixels (it is round).
    static constexpr float SIZE = 350;
    // Builds the emblem under a canvas node, centred at pos; returns its root.
    static engine::GameObject* Build(engine::GameObject* canvas, engine::Vec2 pos);
};
