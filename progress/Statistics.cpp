/*
 * Adds to the stored counters and keeps the day run. Each word found also records today: RecordDay
 * loads the four day counters, Next computes their new values without touching the store, and
 * RecordDay writes them back if they differ.
 */
#include "progress/Statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "progress/ActionTime.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"

namespace {

void Add(const Prefs::Property<int32_t>& counter, int64_t amount) {
    if (amount <= 0) return;
    counter = Saturating::Add(counter.Get(), amount, counter.Key());
}

}  // namespace

void Statistics::AddWordFound() {
    Add(Prefs::statsWordsFound, 1);
    RecordDay(Today());
}

void Statistics::AddHint() {
    Add(Prefs::statsHintsUsed, 1);
}

void Statistics::AddCoinsEarned(int32_t amount) {
    Add(Prefs::statsCoinsEarned, amount);
}

void Statistics::AddCoinsSpent(int32_t amount) {
    Add(Prefs::statsCoinsSpent, amount);
}

void Statistics::AddDailyVerse() {
    Add(Prefs::statsDailyVerses, 1);
}

int32_t Statistics::Today() {
    // floor rounds down on both sides of zero: second 172799 is day 1, and second -1 is day -1,
    // where a plain cast gives 0.
    return static_cast<int32_t>(std::floor(ActionTime::GetCurrentTime() / 86400.0));
}

Statistics::Days Statistics::Next(const Days& before, int32_t day) {
    Days after = before;
    // A negative last means no day is recorded yet, so the first day always counts.
    if (before.last >= 0 && day <= before.last) return after;  // the same day, or set back
    after.played = before.played < INT32_MAX ? before.played + 1 : before.played;
    // From played 3, last 10, run 2, longest 2, day 11 gives 4, 11, 3, 3 and day 13 gives 4, 13,
    // 1, 2.
    const bool nextDay = before.last >= 0 && day == before.last + 1;
    after.run = nextDay ? (before.run < INT32_MAX ? before.run + 1 : before.run) : 1;
    after.last = day;
    after.longest = std::max(before.longest, after.run);
    return after;
}

Statistics::Days Statistics::StoredDays() {
    return Days{Prefs::statsDaysPlayed.Get(), Prefs::statsLastDay.Get(), Prefs::statsDayRun.Get(),
                Prefs::statsLongestRun.Get()};
}

void Statistics::RecordDay(int32_t day) {
    const Days before = StoredDays();
    const Days after = Next(before, day);
    // Further words on the same day stop here, without rewriting the counters.
    if (after == before) return;
    Prefs::statsDaysPlayed = after.played;
    Prefs::statsLastDay = after.last;
    Prefs::statsDayRun = after.run;
    Prefs::statsLongestRun = after.longest;
}
