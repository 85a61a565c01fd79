#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Vec2.h"
#include "platform/ads/AdStyle.h"
#include "platform/store/SheetStyle.h"
#include "services/IAPItem.h"

class DailyRewardOffer;
class DialogController;
namespace engine {
class GameObject;
}

// The game's services as the scenes set them up: the managers of the persistent bundle (advert
// manager, purchaser with the coin packs, analytics and social bridges, the configuration), the
// templates of the services' dialogs (shop, rewarded video, daily reward, message, quit, rate),
// and the rewarded-video button.
class ServicesSetup {
  public:
    // The application key of the advert network.
    static constexpr const char* AD_APP_KEY = "velmora-house";
    // The name of the title screen's once-a-day action.
    static constexpr const char* DAILY_ACTION = "daily_reward";
    // The coins of the daily reward by day of the run of days played: 10 on the first day,
    // growing to 30 from the seventh day on.
    static constexpr std::array<int32_t, 7> DAILY_REWARDS{10, 12, 15, 18, 22, 26, 30};

    // The coin packs of the shop, in shop order.
    static std::vector<IAPItem> CoinPacks();
    // Adds the long-lived service managers under the bundle's root (built inactive).
    static void AddManagers(engine::GameObject* bundle);
    // The house adverts' look in the game's theme (set on the advert view by AddManagers).
    static platform::AdStyle AdvertStyle();
    // The store's confirmation sheet in the game's theme (set on the sheet view by AddManagers,
    // with the coin packs' listings).
    static platform::SheetStyle StoreSheetStyle();
    // Registers the services' dialog templates on a dialog controller.
    static void RegisterDialogs(DialogController* controller);
    // Adds the once-a-day reward to a menu screen's controller object (built inactive).
    static DailyRewardOffer* AddDailyReward(engine::GameObject* controller);
    // Builds the rewarded-video button at a canvas position.
    static engine::GameObject* RewardedButtonNode(engine::GameObject* parent, engine::Vec2 pos);
    // The free-coins offer folded into the play screen's coin pill: a small gold "+N" badge
    // with a play mark, or the countdown of its period in its place.
    static engine::GameObject* FreeCoinsBadge(engine::GameObject* parent, engine::Vec2 pos);

    // The dialog templates.
    static engine::Template Shop();
    static engine::Template RewardedVideo();
    static engine::Template DailyReward();
    static engine::Template Ok();
    static engine::Template QuitGame();
    static engine::Template RateGame();
};
