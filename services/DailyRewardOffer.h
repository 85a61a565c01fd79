#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DayAction;

// The daily reward on a menu screen: when the screen's once-a-day action fires, the reward dialog
// opens with the day's coins. Every menu screen carries one, so the first menu screen a day's
// first start shows (Home or the remembered screen a restart reopens) offers the reward, and the
// action's stored day keeps it to once a calendar day. The amount grows with the run of days
// played (DayRun), from the offer's table.
class DailyRewardOffer : public engine::Component {
  public:
    // The once-a-day action whose firing offers the reward.
    engine::Ref<DayAction> dayAction;
    // The coins of the daily reward by day of the run (1, 2, ...); the last holds from then on.
    std::vector<int32_t> rewards{10};
    // True once the reward was offered on this entry of the screen.
    bool offered = false;

    // Opens the daily reward dialog with today's amount for the stored run (stacked over any
    // open dialog, so the day's reward is never dropped); credits it at once when the scene has
    // no such dialog. The first reward of all (no day stored before) greets a new player rather
    // than welcoming them back. Returns the amount.
    static int32_t Show(std::span<const int32_t> rewards, bool firstEver = false);
    // Today's amount for the stored run.
    static int32_t TodaysAmount(std::span<const int32_t> rewards);

  protected:
    // Binds the action before any start step, so its firing on this entry is seen.
    void Awake() override;
};
