#pragma once

#include "engine/core/Component.h"

// Offers the rating question, unless the player has rated already: Show is meant to be bound to
// a scene event, and opens the question 0.3 seconds later, replacing any dialog then open.
class ShowRateDialog : public engine::Component {
  public:
    // Seconds between Show and the question.
    static constexpr float DELAY = 0.3f;

    // Opens the rating question after DELAY unless the game is rated.
    void Show();
};
