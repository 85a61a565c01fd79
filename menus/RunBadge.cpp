/*
 * Turns the stored day counters into two label texts once, when the component starts; later
 * changes to the counters show only after another Refresh.
 */
#include "menus/RunBadge.h"

#include "engine/ui/Text.h"
#include "progress/Statistics.h"

std::pair<std::string, std::string> RunBadge::Lines(const DayRun::State& state, int32_t today,
                                                    const std::vector<int32_t>& rewards) {
    const int32_t standing = DayRun::Standing(state, today);
    std::string run = standing > 0 ? std::to_string(standing) + "-day run" : "New run";
    // Looks up the day after the one today counts as: run day 3 asks for day 4's reward.
    const int32_t tomorrow = DayRun::Reward(rewards, DayRun::RunDayToday(state, today) + 1);
    return {run, "+" + std::to_string(tomorrow) + " tomorrow"};
}

void RunBadge::Refresh() {
    const auto [run, tomorrow] = Lines(Statistics::StoredDays(), Statistics::Today(), rewards);
    if (auto* r = runText.Get()) r->text = run;
    if (auto* t = tomorrowText.Get()) t->text = tomorrow;
}

void RunBadge::Start() {
    Refresh();
}
