/*
 * Turns play events into stored counters and day records. The counting methods share one helper,
 * and a found word also records the day and then updates the milestones. The day state is read
 * whole, advanced by DayRun and written back field by field.
 */
#include "progress/Statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "progress/ActionTime.h"
#include "progress/Milestones.h"
#include "progress/Prefs.h"
#include "progress/Saturating.h"

namespace {

void Add(const Prefs::Property<int32_t>& counter, int64_t amount) {
    // Zero and negative amounts stop here, so the counter is not written at all for them.
    if (amount <= 0) return;
    counter = Saturating::Add(counter.Get(), amount, counter.Key());
}

}  // namespace

void Statistics::AddWordFound() {
    // The count and the day are stored first because the milestones below work from the stored
    // counters.
    Add(Prefs::statsWordsFound, 1);
    RecordDay(Today());
    // The milestones of words, extra words, runs of days and the month (the counters kept here).
    Milestones::Update(Milestones::StoredCounters(Today()), Today());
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
    // Floor rounds down before 1970 too: 86399 seconds give day 0, 86400 give 1 and -1 gives -1.
    return static_cast<int32_t>(std::floor(ActionTime::GetCurrentTime() / 86400.0));
}

Statistics::Days Statistics::Next(const Days& before, int32_t day) {
    return DayRun::Next(before, day);
}

Statistics::Days Statistics::StoredDays() {
    return Days{Prefs::statsDaysPlayed.Get(), Prefs::statsLastDay.Get(), Prefs::statsDayRun.Get(),
                Prefs::statsLongestRun.Get(), Prefs::statsDayForgiven.Get()};
}

void Statistics::RecordDay(int32_t day) {
    const Days before = StoredDays();
    const Days after = Next(before, day);
    // An unchanged state costs no writes.
    if (after == before) return;
    Prefs::statsDaysPlayed = after.played;
    Prefs::statsLastDay = after.last;
    Prefs::statsDayRun = after.run;
    Prefs::statsLongestRun = after.longest;
    if (after.forgiven != before.forgiven) Prefs::statsDayForgiven = after.forgiven;
}
