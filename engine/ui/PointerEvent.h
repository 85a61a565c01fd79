#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// What a pointer handler is told about the pointer: where it is, where it went down, how far it
// moved since the last event (all in world units) and the object it hit when it went down.
struct PointerEvent {
    // Current pointer position in world space.
    Vec2 world;
    // Where the pointer went down.
    Vec2 pressWorld;
    // Movement since the previous event of this press.
    Vec2 delta;
    // The object the press hit (the topmost raycast target), or null.
    GameObject* hit = nullptr;
};

}  // namespace engine
