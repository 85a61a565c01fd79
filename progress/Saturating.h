#pragma once

#include <cstdint>
#include <string_view>

// Arithmetic on stored counters (coins, entry counts, progress counters) that stops at the ends
// of the 32-bit range instead of overflowing: a stored value can be anything a damaged or edited
// file holds, so a sum past the range is clamped and reported once per call with the key's name.
class Saturating {
  public:
    // value + delta clamped to the 32-bit range; a clamped result logs a line naming the key.
    static int32_t Add(int32_t value, int64_t delta, std::string_view key);
};
