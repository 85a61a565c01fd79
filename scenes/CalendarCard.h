#pragma once

#include "engine/core/Template.h"

// The template of the month's calendar of verses of the day (CalendarDialog) in the game's look:
// the month's name, the weekdays, six weeks of round day faces (gold when done, faint when
// missed, ringed when chosen), the month's count, the chosen day's reference and verse, and the
// Play and Close buttons.
class CalendarCard {
  public:
    // The template Home registers as DialogType::Calendar.
    static engine::Template Template();
};
