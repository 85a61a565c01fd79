#pragma once

#include "engine/core/Template.h"

// The how-to-play card of the play screen: four short steps a new player takes in at a glance,
// each a small picture drawn like the play screen's own pieces (a row of cells, the wheel with
// its trail, the bonus star, the hint button with its price) beside a heading and one line,
// then "Got it".
class HowToPlayCard {
  public:
    // The card's template, for DialogType::HowtoPlay.
    static engine::Template Template();
};
