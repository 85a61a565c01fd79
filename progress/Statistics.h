#pragma once

#include <cstdint>

// The counters behind the statistics screen, kept in the preference store from the day they were
// introduced (the figures the game stored before, such as the progress of each mode, are read
// where they live). A day counts as played when a word is found on it; consecutive days make a
// run. A clock set back to a day before the last day played changes neither the days nor the
// run, so nothing earned is lost when the clock comes forward again. Counters saturate instead
// of overflowing. Main thread only.
class Statistics {
  public:
    // The day-run counters after a day was recorded.
    struct Days {
        int32_t played = 0;
        int32_t last = -1;
        int32_t run = 0;
        int32_t longest = 0;

        bool operator==(const Days&) const = default;
    };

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
    // The day counters after play on a day: a new day counts once, the day after the last one
    // lengthens the run, a later one starts a new run, an earlier one (the clock set back)
    // changes nothing.
    static Days Next(const Days& before, int32_t day);
    // The stored day counters.
    static Days StoredDays();
};
