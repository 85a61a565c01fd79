#pragma once

#include <string>

#include "content/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DayAction;
class ShowRateDialog;

// The services of the title screen: the daily reward when its once-a-day action fires, the
// rating question from the screen's fifth entry on (not on an entry that already offers the daily
// reward), and the quit question on the back key while no dialog is open.
class HomeServices : public engine::Component {
  public:
    // The once-a-day action whose firing opens the daily reward.
    engine::Ref<DayAction> dayAction;
    // The rating prompt.
    engine::Ref<ShowRateDialog> rateDialog;
    // The scene whose entries count for the rating prompt.
    std::string sceneName = SceneNames::HOME;
    // The entry from which on the rating prompt is offered.
    int rateFromEntry = 5;
    // The coins of the daily reward.
    int dailyReward = 10;

    // Opens the daily reward dialog with an amount (stacked over any open dialog, so the day's
    // reward is never dropped); credits it at once when the scene has no such dialog.
    static void ShowDailyReward(int amount);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool dailyShown_ = false;
};
