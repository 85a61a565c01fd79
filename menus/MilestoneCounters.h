#pragma once

#include <cstdint>

#include "progress/Milestones.h"

// Gathers every counter the milestones are judged by: the stored ones (words, extra words, the
// longest run, this month's verses of the day) and the progress of the books and of each mode
// as the statistics read it (the classic position and the random modes' progress files).
class MilestoneCounters {
  public:
    // All the counters on a day.
    static Milestones::Counters Gather(int32_t today);
    // Gathers the counters and earns what they reach (the listeners hear of each).
    static void Update(int32_t today);
};
