/*
 * Keeps one timestamp per named action and answers period checks against a wall clock that can be
 * replaced. Reads funnel through StoredActionTime, which turns a missing or implausible value into
 * nothing, so the delta and availability checks never calculate with one. Readers and writers
 * build the key with the same function and must keep doing so to find each other's values.
 */
#include "progress/ActionTime.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "progress/SecurePrefs.h"

double ActionTime::GetCurrentTime() {
    return engine::WallClock::LocalSeconds();
}

void ActionTime::SetClock(double (*clock)()) {
    engine::WallClock::SetSource(clock);
}

std::string ActionTime::ActionTimeKey(std::string_view action) {
    return std::string(action) + "_time";
}

void ActionTime::SetActionTime(std::string_view action) {
    SetActionTime(action, GetCurrentTime());
}

void ActionTime::SetActionTime(std::string_view action, double time) {
    SecurePrefs::SetDouble(ActionTimeKey(action), time);
}

std::optional<double> ActionTime::StoredActionTime(std::string_view action) {
    const std::string key = ActionTimeKey(action);
    if (!SecurePrefs::HasKey(key)) return std::nullopt;
    const double time = SecurePrefs::GetDouble(key);
    // A time that is not a number, before 1970 or more than a day ahead of the clock was never
    // written by the game; it would make every period check meaningless.
    if (!std::isfinite(time) || time < 0.0 || time > GetCurrentTime() + SECONDS_PER_DAY) {
        engine::Log::Warning("preferences: the stored time of key \"" + key +
                             "\" is not a plausible time; read as absent");
        return std::nullopt;
    }
    return time;
}

double ActionTime::GetActionTime(std::string_view action) {
    return StoredActionTime(action).value_or(0.0);
}

double ActionTime::GetActionDeltaTime(std::string_view action) {
    double stored = GetActionTime(action);
    // Without this test an action with no stored time would report the whole span since 1970 as
    // its delta.
    if (stored == 0.0) return 0.0;
    return GetCurrentTime() - stored;
}

bool ActionTime::IsActionAvailable(std::string_view action, int time, bool availableFirstTime) {
    if (auto stored = StoredActionTime(action)) {
        // Partial seconds are dropped: 59.9 elapsed counts as 59 and fails a period of 60. A
        // stored time slightly ahead of the clock gives a negative result, so a positive period
        // stays closed.
        double elapsed = std::trunc(GetCurrentTime() - *stored);
        return elapsed >= static_cast<double>(time);
    }
    if (availableFirstTime) return true;
    // Starts the wait at the first query, so a later call has a time to measure from.
    SetActionTime(action);
    return false;
}
