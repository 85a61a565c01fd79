/*
 * Adds in 64 bits and holds the result at the nearest 32-bit limit, with a warning that names the
 * key, so a counter cannot wrap around.
 */
#include "progress/Saturating.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"

int32_t Saturating::Add(int32_t value, int64_t delta, std::string_view key) {
    constexpr int64_t LOW = std::numeric_limits<int32_t>::min();
    constexpr int64_t HIGH = std::numeric_limits<int32_t>::max();
    // delta is clamped first so the 64-bit sum itself cannot overflow.
    const int64_t step =
        delta < LOW - HIGH ? LOW - HIGH : (delta > HIGH - LOW ? HIGH - LOW : delta);
    const int64_t sum = static_cast<int64_t>(value) + step;
    if (sum < LOW || sum > HIGH) {
        engine::Log::Warning("preferences: " + std::string(key) + " stays at " +
                             std::to_string(sum < LOW ? LOW : HIGH) +
                             ", the end of its range, instead of overflowing");
        return static_cast<int32_t>(sum < LOW ? LOW : HIGH);
    }
    return static_cast<int32_t>(sum);
}
