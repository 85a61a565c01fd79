#pragma once

#include "services/DailyRewardDialog.h"

// The reward of a watched rewarded video: shows the coins earned and credits them when closed
// (the claim button, the back key or another dialog replacing it), once, or when it goes while
// still on screen. It pays exactly as the daily reward does, under its own name.
class RewardedVideoDialog : public DailyRewardDialog {
  public:
    RewardedVideoDialog() { payer = "RewardedVideoDialog"; }
};
