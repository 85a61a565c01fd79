#pragma once

#include "engine/core/Template.h"

// The template of "My verses" (MyVersesDialog) in the game's look: a tall card with the kept
// verses in a scrolling list (each its reference in gold, its text, Copy and Remove), the line
// shown when none is kept, and Close.
class MyVersesCard {
  public:
    // The template Home registers as DialogType::MyVerses.
    static engine::Template Template();
};
