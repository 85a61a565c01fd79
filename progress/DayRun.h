#pragma once

#include <cstdint>
#include <span>

// The run of days played and what it is worth: a day counts once a word is found on it, the next
// day lengthens the run, and one missed day is forgiven when no other day was forgiven in the
// week before it (so a player who misses a day now and then keeps the run). A day before the
// last one played (the clock set back) changes nothing. The daily reward grows with the run
// through a table of amounts (the last amount holds from then on). Pure functions over the
// stored counters; Statistics stores them.
class DayRun {
  public:
    // Days that must lie between two forgiven days.
    static constexpr int32_t FORGIVE_EVERY = 7;

    // The day counters.
    struct State {
        // Days on which a word was found.
        int32_t played = 0;
        // The last of them (days since 1970-01-01), -1 for none.
        int32_t last = -1;
        // Days played in the current run.
        int32_t run = 0;
        // The longest run.
        int32_t longest = 0;
        // The last missed day the run was kept over, -1 for none.
        int32_t forgiven = -1;

        bool operator==(const State&) const = default;
    };

    // The counters after play on a day: a new day counts once, the day after the last one
    // lengthens the run, the day after a single missed day lengthens it too when a forgiveness
    // is free, a later one starts a new run, an earlier one changes nothing.
    static State Next(const State& before, int32_t day);
    // True when the missed day may be forgiven (none forgiven in the FORGIVE_EVERY days before).
    static bool CanForgive(const State& state, int32_t missedDay);
    // The run as it stands on a day: the stored run while it can still go on (played that day,
    // the day before, or the day before that with the missed day forgivable), else 0.
    static int32_t Standing(const State& state, int32_t today);
    // True when the run goes on today only by forgiving yesterday.
    static bool NeedsForgiveness(const State& state, int32_t today);
    // The run's length once today is played (the day the reward of today stands for).
    static int32_t RunDayToday(const State& state, int32_t today);
    // The amount for a day of the run (1 = the first) from a table; 0 for an empty table.
    static int32_t Reward(std::span<const int32_t> table, int32_t runDay);
};
