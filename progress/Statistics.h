#pragma once

#include <cstdint>

#include "progress/DayRun.h"

// The counters behind the statistics screen, kept in the preference store from the day they were
// introduced (the figures the game stored before, such as the progress of each mode, are read
// where they live). A day counts as played when a word is found on it; consecutive days make a
// run, one missed day forgiven once a week (DayRun). A clock set back to a day before the last
// day played changes neither the days nor the run, so nothing earned is lost when the clock
// comes forward again. Counters saturate instead of overflowing. Main thread only.
class Statistics {
  public:
    // The day-run counters after a day was recorded.
    using Days = DayRun::State;

    // Counts a hidden word found by spelling, on today's date.
    static void AddWordFound();
    // Counts a hint bought.
    static void AddHint();
    // Counts coins credited (amounts of 0 or less are ignored).
    static void AddCoinsEarned(int32_t amount);
    // Counts coins debited (amounts of 0 or less are ignored).
    static void AddCoinsSpent(int32_t amount);
    // Counts a verse of the day finished.
    static void AddDailyVerse();
    // Records play on a day (days since 1970-01-01) in the stored day counters.
    static void RecordDay(int32_t day);
    // Today on the game's clock, in days since 1970-01-01.
    static int32_t Today();
    // The day counters after play on a day (DayRun::Next).
    static Days Next(const Days& before, int32_t day);
    // The stored day counters.
    static Days StoredDays();
};
