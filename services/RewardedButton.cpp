/*
 * Switches a rewarded video offer between its button and a cool-down countdown. Refresh runs at
 * start and then about once a second, deriving the state from the stored action time, the
 * configured period and the availability of an ad. A press leads through the ads manager to a
 * callback that stores the time, grants the coins and starts the countdown. The stored time
 * decides when the period is over; the countdown label displays it and is corrected when it
 * drifts.
 */
#include "services/RewardedButton.h"

#include <algorithm>
#include <cstdlib>

#include "content/ConfigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "play/CurrencyController.h"
#include "progress/ActionTime.h"
#include "services/AdsManager.h"
#include "services/RewardedVideoDialog.h"
#include "services/TimerText.h"
#include "ui/DialogController.h"
#include "ui/Sound.h"

int RewardedButton::Period() {
    return ConfigController::Config().rewardedVideoPeriod;
}

int RewardedButton::SecondsLeft() {
    const double left = static_cast<double>(Period()) - ActionTime::GetActionDeltaTime(ACTION_NAME);
    // The upper bound is held at 0 or more because std::clamp needs its low bound not above its
    // high one. With a period of 600, 150 seconds elapsed leave 450, 700 leave 0, and -50 gives
    // 650, cut to 600.
    return static_cast<int>(std::clamp(left, 0.0, static_cast<double>(std::max(Period(), 0))));
}

bool RewardedButton::IsActionAvailable() {
    return ActionTime::IsActionAvailable(ACTION_NAME, Period(), true);
}

bool RewardedButton::IsAdAvailable() {
    AdsManager* ads = AdsManager::instance();
    return ads && ads->rewardedVideoAvailability;
}

std::string RewardedButton::OfferLabel(int amount, const std::string& suffix) {
    return "+" + std::to_string(amount) + suffix;
}

void RewardedButton::Start() {
    if (auto* label = amountText.Get()) {
        label->text = OfferLabel(ConfigController::Config().rewardedVideoAmount, amountSuffix);
    }
    if (auto* timer = timerText.Get()) {
        engine::Ref<RewardedButton> self(this);
        // A Ref is captured because the timer is a separate component and may call back after this
        // one is gone.
        timer->onCountDownComplete = [self] {
            if (self) self->OnCountDownComplete();
        };
        isEventAttached = true;
    }
    Refresh();
    StartRoutine(FollowAvailability());
}

engine::Routine RewardedButton::FollowAvailability() {
    while (true) {
        co_await engine::Routine::Seconds(1.0f);
        Refresh();
    }
}

void RewardedButton::Refresh() {
    const bool action = IsActionAvailable();
    if (auto* c = content.Get()) c->SetActive(action && IsAdAvailable());
    auto* holder = adAvailableTextHolder.Get();
    if (action) {
        if (holder && holder->activeSelf()) holder->SetActive(false);
        return;
    }
    // The period of the last payout runs: the countdown shows what is left of it, also on an
    // offer that did not pay (the shop's and the play screen's follow one stored time).
    const int left = SecondsLeft();
    const TimerText* timer = timerText.Get();
    const bool showing = holder && holder->activeSelf() && timer && timer->isRunning;
    // Restarts the label only when it is not counting or is off by more than a second: with 120
    // left, 119 is left alone and 117 is reset. Restarting on each refresh would keep beginning
    // its one-second wait anew.
    if (!showing || std::abs(timer->timeValue - left) > 1) ShowTimerText(left);
}

void RewardedButton::OnClick() {
    AdsManager* ads = AdsManager::instance();
    // A press on the countdown while the period runs shows no video.
    if (ads && IsActionAvailable()) {
        engine::Ref<RewardedButton> self(this);
        ads->ShowRewardedVideo([self] {
            // The payout starts the period, whether or not this offer is still on screen.
            ActionTime::SetActionTime(ACTION_NAME);
            // Static, so the coins are paid even when self is gone.
            GrantReward();
            if (self) self->OnCompleteRewardedVideo();
        });
    }
    if (Sound::instance()) Sound::instance()->PlayButton(Sound::Button::Default);
}

void RewardedButton::OnCompleteRewardedVideo() {
    if (auto* c = content.Get()) c->SetActive(false);
    ShowTimerText(Period());
}

void RewardedButton::ShowTimerText(int seconds) {
    if (auto* holder = adAvailableTextHolder.Get()) holder->SetActive(true);
    if (auto* timer = timerText.Get()) {
        timer->SetTime(std::max(seconds, 0));
        timer->UpdateText();
        timer->Run();
    }
}

void RewardedButton::OnCountDownComplete() {
    if (auto* holder = adAvailableTextHolder.Get()) holder->SetActive(false);
    // Without an ad neither part shows, until a Refresh finds one.
    if (IsAdAvailable()) {
        if (auto* c = content.Get()) c->SetActive(true);
    }
}

void RewardedButton::OnApplicationPause(bool paused) {
    if (paused) return;
    auto* holder = adAvailableTextHolder.Get();
    if (!holder || !holder->activeSelf()) return;
    // Taken from the stored time, so time spent paused counts toward the period.
    ShowTimerText(SecondsLeft());
}

void RewardedButton::GrantReward() {
    const int32_t amount = ConfigController::Config().rewardedVideoAmount;
    DialogController* controller = DialogController::instance();
    if (controller && controller->HasTemplate(DialogType::RewardedVideo)) {
        if (auto* dialog = dynamic_cast<RewardedVideoDialog*>(
                controller->GetDialog(DialogType::RewardedVideo))) {
            dialog->SetAmount(amount);
            controller->ShowDialog(dialog, DialogShow::STACK);
            // Only a dialog that is really showing can pay on close; otherwise control falls
            // through to the direct credit.
            if (dialog->isShowing) return;
        }
    }
    // No dialog to claim it in: the watched video still pays.
    engine::Log::Info("RewardedButton: no reward dialog here; " + std::to_string(amount) +
                      " coins credited at once");
    CurrencyController::CreditBalance(amount);
}
