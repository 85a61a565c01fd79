#pragma once

#include <array>

#include "engine/core/Vec2.h"
#include "ui/Box.h"

// Where Home's parts go on a canvas of a given size (pure). Portrait stacks the title, the
// emblem, the verse of the day, Play and the row of switches, the extra height between the
// title and the emblem; landscape puts the title and the emblem on the left half and the verse
// of the day, Play and the switches on the right. The coins and the run of days keep the top
// corners. Centres in canvas pixels from the canvas's centre.
class HomeLayout {
  public:
    // The cross over the title, the title, its rule and the subtitle.
    engine::Vec2 cross;
    Box title;
    engine::Vec2 rule;
    Box subtitle;
    // The emblem's centre and scale (its reference diameter is Emblem::SIZE).
    engine::Vec2 emblem;
    float emblemScale = 1;
    // The statistics and milestones buttons beside the emblem on its right, the calendar and
    // "My verses" on its left.
    engine::Vec2 statistics;
    engine::Vec2 milestones;
    engine::Vec2 calendar;
    engine::Vec2 myVerses;
    // The verse of the day panel (640 x 186 at scale 1) and its scale.
    engine::Vec2 verse;
    float verseScale = 1;
    // Continue (Play for a new player) and, beside it on its right, the button to the modes; one
    // row where the designed screen had its Play button (Box: their sizes too).
    Box resume;
    Box play;
    // Music, Sound, Settings and Follow, left to right.
    std::array<engine::Vec2, 4> switches;
    // The coin pill (top left) and the run of days (top right).
    engine::Vec2 coins;
    engine::Vec2 run;
    // True for the side-by-side landscape arrangement.
    bool landscape = false;

    // The layout for a canvas of the given size.
    static HomeLayout For(engine::Vec2 canvas);
};
