#pragma once

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

// The template of the bundle of managers that live for the whole run (DonotDestroyOnLoad): the
// music player with its looping source and the effects player with its two sources, each given
// the game's clips, the screen fader and the keyboard focus ring in the theme's selection colour.
// Scene controllers name it; the first one brings it into being.
class PersistentBundle {
  public:
    // The template (later features add their managers to what it builds).
    static engine::Template Template();
    // Builds the screen fader of the bundle: its canvas, the overlay and its three states.
    static engine::GameObject* Fader(engine::GameObject* parent);
};
