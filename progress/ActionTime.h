#pragma once

#include <optional>
#include <string>
#include <string_view>

// The times of actions that may run only once per period (a rewarded video, the rating prompt),
// stored encrypted under the action's name followed by "_time", and the game's one wall clock
// for day-scale rules, which tests replace.
class ActionTime {
  public:
    // Seconds from 1970-01-01 00:00 to the current local clock time.
    static double GetCurrentTime();
    // Replaces the clock GetCurrentTime reads (tests); nullptr restores the system clock.
    static void SetClock(double (*clock)());
    // Stores the current time as the action's time.
    static void SetActionTime(std::string_view action);
    // Stores the given time as the action's time.
    static void SetActionTime(std::string_view action, double time);
    // The action's stored time; 0 when absent or not a plausible time (not finite, negative, or
    // more than a day ahead of the clock).
    static double GetActionTime(std::string_view action);
    // The action's stored time; nothing when absent or not a plausible time (with a log line).
    static std::optional<double> StoredActionTime(std::string_view action);
    // Seconds since the action's stored time; 0 when no time is stored.
    static double GetActionDeltaTime(std::string_view action);
    // With a stored time: whether at least time whole seconds have passed since it. Without one:
    // availableFirstTime; when that is false the current time is stored for the action.
    static bool IsActionAvailable(std::string_view action, int time,
                                  bool availableFirstTime = false);
    // The preference key of an action's time.
    static std::string ActionTimeKey(std::string_view action);

  private:
    static constexpr double SECONDS_PER_DAY = 86400.0;
};
