#pragma once

#include "engine/core/Template.h"
#include "menus/CompletionDialog.h"

// The cards of a finished chapter, book and the whole Bible (CompletionDialog) in the game's
// look: the title, the unit's emblem in its halo, its name and mode, the verses and days, the
// reward with its coin and the balance it flies to, and Continue. The three share the layout;
// the flourish and the emblem grow with the milestone.
class CompletionCard {
  public:
    // The template every screen registers for the kind's dialog type.
    static engine::Template Template(CompletionDialog::Kind kind);
};
