#pragma once

#include "engine/core/Template.h"

// The template of the statistics screen (StatisticsDialog) in the game's look: a tall card with
// the figures in two columns, the chart of the 66 books as a grid of bars in eleven columns
// (Genesis at the top left, Revelation at the bottom right, a gap between the testaments'
// colours), the chosen book's line and a Close button.
class StatisticsCard {
  public:
    // The template Home registers as DialogType::Statistics.
    static engine::Template Template();
};
