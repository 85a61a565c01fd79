#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DayAction;

// The daily reward on a menu screen: when the screen's once-a-day action fires, the reward dialog
// opens with the day's coins. Every menu screen carries one, so the first menu screen a day's
// first start shows (Home or the remembered screen a restart reopens) offers the reward, and the
// action's stored day keeps it to once a calendar day.
class DailyRewardOffer : public engine::Component {
  public:
    // The once-a-day action whose firing offers the reward.
    engine::Ref<DayAction> dayAction;
    // The coins of the daily reward.
    int amount = 10;
    // True once the reward was offered on this entry of the screen.
    bool offered = false;

    // Opens the daily reward dialog with an amount (stacked over any open dialog, so the day's
    // reward is never dropped); credits it at once when the scene has no such dialog. The first
    // reward of all (no day stored before) greets a new player rather than welcoming them back.
    static void Show(int amount, bool firstEver = false);

  protected:
    // Binds the action before any start step, so its firing on this entry is seen.
    void Awake() override;
};
