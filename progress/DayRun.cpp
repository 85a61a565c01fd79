/*
 * Computes the run of played days from a State passed in and returns new values, storing nothing
 * itself. Next moves the counters on, while Standing and NeedsForgiveness only look at them; these
 * share CanForgive, so what is shown as still alive matches what Next will continue.
 */
#include "progress/DayRun.h"

#include <algorithm>
#include <climits>

namespace {

int32_t Inc(int32_t v) {
    return v < INT32_MAX ? v + 1 : v;
}

}  // namespace

bool DayRun::CanForgive(const State& state, int32_t missedDay) {
    // With day 10 forgiven, day 16 is refused (6 days on) and day 17 allowed (7).
    return state.forgiven < 0 || static_cast<int64_t>(missedDay) - state.forgiven >= FORGIVE_EVERY;
}

DayRun::State DayRun::Next(const State& before, int32_t day) {
    State after = before;
    if (before.last >= 0 && day <= before.last) return after;  // the same day, or set back
    after.played = Inc(before.played);
    const bool nextDay = before.last >= 0 && static_cast<int64_t>(day) == before.last + 1LL;
    // With last 10 and run 4, play on day 12 forgives day 11 and makes the run 5. The sums are
    // 64-bit so that a large last day cannot overflow.
    const bool forgiven = before.last >= 0 && static_cast<int64_t>(day) == before.last + 2LL &&
                          before.run > 0 && CanForgive(before, day - 1);
    after.run = nextDay || forgiven ? Inc(before.run) : 1;
    if (forgiven) after.forgiven = day - 1;
    after.last = day;
    after.longest = std::max(before.longest, after.run);
    return after;
}

int32_t DayRun::Standing(const State& state, int32_t today) {
    // A clock set back before the last played day keeps the stored run.
    if (state.last < 0 || today < state.last) return state.last < 0 ? 0 : state.run;
    const int64_t gap = static_cast<int64_t>(today) - state.last;
    if (gap <= 1) return state.run;
    if (gap == 2 && CanForgive(state, today - 1)) return state.run;
    return 0;
}

bool DayRun::NeedsForgiveness(const State& state, int32_t today) {
    return state.last >= 0 && state.run > 0 && static_cast<int64_t>(today) - state.last == 2 &&
           CanForgive(state, today - 1);
}

int32_t DayRun::RunDayToday(const State& state, int32_t today) {
    return std::max(Next(state, today).run, 1);
}

int32_t DayRun::Reward(std::span<const int32_t> table, int32_t runDay) {
    if (table.empty()) return 0;
    // Run days below 1 take the first amount and those past the table the last: day 9 of 5 amounts
    // reads index 4.
    const size_t at = static_cast<size_t>(std::clamp<int64_t>(runDay, 1, static_cast<int64_t>(table.size())) - 1);
    return table[at];
}
