#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// A once-a-day trigger: when its scene starts, it raises onActionReached if at least dayInterval
// local days have begun since it last did (or it never did), and stores today as the day it
// fired. Days are whole days since 1970-01-01 00:00 on the local clock
// (ActionTime::GetCurrentTime), so a clock set back makes it wait until the stored day has passed
// again.
class DayAction : public engine::Component {
  public:
    // Days between two firings.
    int32_t dayInterval = 1;
    // The action's name, part of its preference key.
    std::string actionName;
    // Raised when the action fires (set per scene).
    engine::Event<> onActionReached;

    // Today's day number on the local clock.
    static int32_t Today();

  protected:
    void Start() override;
};
