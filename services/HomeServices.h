#pragma once

#include <string>

#include "content/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DailyRewardOffer;
class ShowRateDialog;

// The services of the title screen: the rating question from the screen's fifth entry on (not on
// an entry that already offers the daily reward, which every menu screen's DailyRewardOffer
// does), and the quit question on the back key while no dialog is open.
class HomeServices : public engine::Component {
  public:
    // The screen's daily reward, whose offer on an entry holds the rating prompt back.
    engine::Ref<DailyRewardOffer> dailyOffer;
    // The rating prompt.
    engine::Ref<ShowRateDialog> rateDialog;
    // The scene whose entries count for the rating prompt.
    std::string sceneName = SceneNames::HOME;
    // The entry from which on the rating prompt is offered.
    int rateFromEntry = 5;

  protected:
    void Start() override;
    void Update() override;
};
