#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TimerText;

namespace engine {
class Text;
}  // namespace engine

// The on-screen offer of a rewarded video. Its content shows while a video can be watched and the
// offer's period has passed since the last payout; a press shows the video, and its payout stores
// its time, opens the reward dialog with the configured amount, hides the content and starts the
// countdown of the period. Every offer follows the one stored time, so the shop's and the play
// screen's show the same cool-down.
class RewardedButton : public engine::Component {
  public:
    // The name of the timed action of the offer.
    static constexpr const char* ACTION_NAME = "rewarded_video";

    // The part shown when a video can be watched.
    engine::Ref<engine::GameObject> content;
    // The part shown while the countdown runs.
    engine::Ref<engine::GameObject> adAvailableTextHolder;
    // The countdown label.
    engine::Ref<TimerText> timerText;
    // The offer's label (may be empty): on start it reads "+" and the configured amount, then
    // amountSuffix, so it always names what a video pays.
    engine::Ref<engine::Text> amountText;
    // Words after the amount ("" or " Free").
    std::string amountSuffix;
    // True once the countdown's completion is bound.
    bool isEventAttached = false;

    // The label of the offer for an amount ("+5 Free").
    static std::string OfferLabel(int amount, const std::string& suffix);
    // The button's press; it does nothing while the offer is hidden (its period not over, or no
    // video to show), so the period is honoured whatever covers the button.
    void OnClick();
    // The video paid out.
    void OnCompleteRewardedVideo();
    // Shows the countdown from the given seconds.
    void ShowTimerText(int seconds);
    // The countdown finished.
    void OnCountDownComplete();

    // Grants the reward of a watched video: the reward dialog when the scene has one, otherwise
    // the coins straight away.
    static void GrantReward();

  protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine FollowAvailability();
    // Shows the content exactly while a video can be watched and the period has passed, and the
    // countdown of what is left while it runs.
    void Refresh();
    static bool IsActionAvailable();
    static bool IsAdAvailable();
    static int Period();
    // Seconds of the period still to wait, within 0 and the period (no overflow on odd values).
    static int SecondsLeft();
};
