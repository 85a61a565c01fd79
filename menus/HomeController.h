#pragma once

#include "flow/BaseController.h"

// The controller of the title screen: its buttons pass their index to OnClick.
class HomeController : public BaseController {
  public:
    // Index of the play button.
    static constexpr int PLAY = 0;
    // Index of the social button.
    static constexpr int SOCIAL = 1;
    // Index of the statistics button.
    static constexpr int STATISTICS = 2;
    // Index of the calendar of verses of the day (the button and the run beside the coins).
    static constexpr int CALENDAR = 3;
    // Index of the milestones screen.
    static constexpr int MILESTONES = 4;
    // Index of the verses kept.
    static constexpr int MY_VERSES = 5;

    // Plays the button sound; PLAY remembers and loads the mode selection (with a fade), SOCIAL
    // opens the game's social page, STATISTICS the statistics screen, CALENDAR the
    // month's calendar of verses of the day, MILESTONES the milestones,
    // MY_VERSES the verses kept.
    void OnClick(int index);
};
