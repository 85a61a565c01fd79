#include "services/RewardedButton.h"

#include <algorithm>

#include "content/ConfigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    return static_cast<int>(std::clamp(left, 0.0, static_cast<double>(std::max(Period(), 0))));
}

bool RewardedButton::IsActionAvailable() {
    return ActionTime::IsActionAvailable(ACTION_NAME, Period(), true);
}

bool RewardedButton::IsAdAvailable() {
    AdsManager* ads = AdsManager::instance();
    return ads && ads->rewardedVideoAvailability;
}

void RewardedButton::Start() {
    if (auto* timer = timerText.Get()) {
        engine::Ref<RewardedButton> self(this);
        timer->onCountDownComplete = [self] {
            if (self) self->OnCountDownComplete();
        };
        isEventAttached = true;
    }
    bool action = IsActionAvailable();
    bool ad = IsAdAvailable();
    if (!(action && ad)) {
        if (auto* c = content.Get()) c->SetActive(false);
        if (ad && !action) {
            ShowTimerText(SecondsLeft());
        }
    }
    StartRoutine(FollowAvailability());
}

engine::Routine RewardedButton::FollowAvailability() {
    while (true) {
        co_await engine::Routine::Seconds(1.0f);
        if (auto* c = content.Get()) c->SetActive(IsActionAvailable() && IsAdAvailable());
    }
}

void RewardedButton::OnClick() {
    if (AdsManager* ads = AdsManager::instance()) {
        engine::Ref<RewardedButton> self(this);
        ads->ShowRewardedVideo([self] {
            GrantReward();
            if (self) self->OnCompleteRewardedVideo();
        });
    }
    if (Sound::instance) Sound::instance->PlayButton(Sound::Button::Default);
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
    if (IsAdAvailable()) {
        if (auto* c = content.Get()) c->SetActive(true);
    }
}

void RewardedButton::OnApplicationPause(bool paused) {
    if (paused) return;
    auto* holder = adAvailableTextHolder.Get();
    if (!holder || !holder->activeSelf()) return;
    ShowTimerText(SecondsLeft());
}

void RewardedButton::GrantReward() {
    const int32_t amount = ConfigController::Config().rewardedVideoAmount;
    DialogController* controller = DialogController::instance;
    if (controller && controller->HasTemplate(DialogType::RewardedVideo)) {
        if (auto* dialog = dynamic_cast<RewardedVideoDialog*>(
                controller->GetDialog(DialogType::RewardedVideo))) {
            dialog->SetAmount(amount);
            controller->ShowDialog(dialog, DialogShow::STACK);
            if (dialog->isShowing) return;
        }
    }
    // No dialog to claim it in: the watched video still pays.
    engine::Log::Info("RewardedButton: no reward dialog here; " + std::to_string(amount) +
                      " coins credited at once");
    CurrencyController::CreditBalance(amount);
}
