/*
 * Simulates an advert service with a small state machine of flags and one optional showing card.
 * Load requests set a loading flag and post a delayed answer, which turns it into a ready flag or
 * a failure. Showing uses up the ready flag and fills card_, Tick ages that card, and CloseCardNow
 * removes it and reports the end. Init has to complete before loads can succeed. Posted answers
 * carry the epoch they were made in, and Reset raises the epoch so that older answers do nothing.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"

namespace platform {

namespace {

// A fresh start has an advert network as at launch, with its default settings.
const engine::Resets::Entry networkReset{[] { AdNetwork::Instance().Reset(); }};

// The network's own draws, kept apart from the game's shared generator so that adverts never
// change a seeded game.
std::mt19937_64& FillDice() {
    // The seed is fixed, so a run draws the same sequence each time. Reset does not rewind it.
    static std::mt19937_64 dice(20261223);
    return dice;
}

}  // namespace

AdNetwork& AdNetwork::Instance() {
    static AdNetwork network;
    return network;
}

void AdNetwork::Init(const std::string& appKey) {
    MainThreadQueue::Install();
    // The hook and the wake source are added once per process. Reset leaves tickHook_ alone, so a
    // later Init does not add a second Tick that would run countdowns at double speed.
    if (tickHook_ == 0) {
        tickHook_ = engine::Engine::AddHook(engine::Engine::Hook::AfterUpdate,
                                            [this] { Tick(engine::Time::unscaledDeltaTime); });
        // A showing card counts down on every frame.
        engine::Engine::AddWakeSource(
            [this] { return card_ && !paused_ ? 0.0 : std::numeric_limits<double>::infinity(); });
    }
    // A repeated call is ignored both while start-up is pending and after it has completed.
    if (initialized_ || initRequested_) return;
    if (appKey.empty()) engine::Log::Warning("advert network: starting without an application key");
    initRequested_ = true;
    long epoch = epoch_;
    MainThreadQueue::Post(
        [this, epoch] {
            if (epoch != epoch_) return;
            // Set before the event, so a handler can request adverts at once, and before
            // LoadRewardedVideo, which returns early without it.
            initialized_ = true;
            onInitializationCompleted.Invoke();
            // The network keeps a rewarded video loaded on its own once started.
            LoadRewardedVideo();
        },
        settings.initLatency);
}

template <typename Fill, typename Fail>
void AdNetwork::AnswerLoad(double delay, long epoch, Fill fill, Fail fail) {
    MainThreadQueue::Post(
        [this, epoch, fill, fail] {
            if (epoch != epoch_) return;
            if (!Network::IsReachable()) {
                fail(AdError{AdError::NO_NETWORK, "No internet connection"});
            } else if (engine::Random::Unit(FillDice()) >=
                       settings.fillRate) {
                fail(AdError{AdError::NO_FILL, "No ads to show"});
            } else {
                fill();
            }
        },
        delay);
}

void AdNetwork::LoadInterstitial() {
    long epoch = epoch_;
    if (!initialized_) {
        MainThreadQueue::Post([this, epoch] {
            if (epoch != epoch_) return;
            onInterstitialLoadFailed.Invoke(
                AdError{AdError::NOT_INITIALIZED, "Interstitial load before init"});
        });
        return;
    }
    if (interstitialReady_) {
        // Already loaded: the network answers ready again.
        MainThreadQueue::Post([this, epoch] {
            // Readiness is tested again because the advert may have been shown between the request
            // and this answer.
            if (epoch == epoch_ && interstitialReady_) onInterstitialReady.Invoke();
        });
        return;
    }
    // A request made while another is under way shares that one's answer.
    if (interstitialLoading_) return;
    interstitialLoading_ = true;
    // Inside the frequency cap the request waits until the cap has passed.
    double now = engine::Time::unscaledTime;
    // The cap counts from the last fill, not from the last showing. With a cap of 120, a fill at
    // 100 and now at 150, the wait is 70 seconds; at 300 the difference is negative and the fill
    // latency applies. The huge negative start value keeps the first request from waiting.
    double delay =
        std::max(settings.fillLatency, lastInterstitialFill_ + settings.interstitialCap - now);
    AnswerLoad(
        delay, epoch,
        [this] {
            // The flags change before the event, so a handler may call ShowInterstitial directly.
            interstitialLoading_ = false;
            interstitialReady_ = true;
            lastInterstitialFill_ = engine::Time::unscaledTime;
            onInterstitialReady.Invoke();
        },
        [this](const AdError& e) {
            // The time of the last fill stays as it was, so a failed request does not start a new
            // cap.
            interstitialLoading_ = false;
            onInterstitialLoadFailed.Invoke(e);
        });
}

AdCard AdNetwork::NextHouseCard(AdCard::Kind kind) {
    AdCard card;
    card.kind = kind;
    // Reset does not set the serial back, so a card shown after it still differs from the one a
    // view drew before.
    card.serial = ++serial_;
    if (kind == AdCard::Kind::Rewarded) {
        card.title = copy.rewarded.title;
        card.body = copy.rewarded.body;
        card.secondsLeft = settings.rewardedSeconds;
        card.seconds = settings.rewardedSeconds;
    } else if (!copy.interstitials.empty()) {
        const int count = static_cast<int>(copy.interstitials.size());
        // The index is reduced again here in case copy now holds a shorter list: a stored 4 with 3
        // cards picks card 1, and 2 comes next.
        const AdCopy::Card& h = copy.interstitials[nextHouseCard_ % count];
        nextHouseCard_ = (nextHouseCard_ + 1) % count;
        card.title = h.title;
        card.body = h.body;
    }
    return card;
}

void AdNetwork::ShowInterstitial() {
    long epoch = epoch_;
    // A failure is posted for later, while the success events below fire inside this call.
    if (!interstitialReady_ || card_) {
        AdError e{AdError::NOT_READY, card_ ? "Another advert is showing" : "No ads to show"};
        MainThreadQueue::Post([this, epoch, e] {
            if (epoch == epoch_) onInterstitialShowFailed.Invoke(e);
        });
        return;
    }
    // The ready flag is used up and the card is in place before the events, so handlers see the
    // new state and may already request the next interstitial.
    interstitialReady_ = false;
    card_ = NextHouseCard(AdCard::Kind::Interstitial);
    cardAge_ = 0;
    onInterstitialOpened.Invoke();
    onInterstitialShowSucceeded.Invoke();
}

// Start-up, LoadRewardedVideo and the closing of a rewarded card all lead here, and the guard lets
// overlapping calls share one request. A failure is just logged, since availability has not
// changed.
void AdNetwork::FillRewarded(double delay) {
    if (rewardedAvailable_ || rewardedLoading_) return;
    rewardedLoading_ = true;
    AnswerLoad(
        delay, epoch_,
        [this] {
            rewardedLoading_ = false;
            rewardedAvailable_ = true;
            onRewardedVideoAvailabilityChanged.Invoke(true);
        },
        [this](const AdError& e) {
            rewardedLoading_ = false;
            engine::Log::Info("advert network: no rewarded video (" + e.message + ")");
        });
}

void AdNetwork::LoadRewardedVideo() {
    if (!initialized_) return;
    FillRewarded(settings.fillLatency);
}

void AdNetwork::ShowRewardedVideo(const std::string& placement) {
    // Unlike ShowInterstitial, a refused call gives no event, so callers should check availability
    // first.
    if (!rewardedAvailable_ || card_) return;
    rewardedAvailable_ = false;
    onRewardedVideoAvailabilityChanged.Invoke(false);
    card_ = NextHouseCard(AdCard::Kind::Rewarded);
    card_->placement = placement;
    cardAge_ = 0;
}

void AdNetwork::LoadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
    long epoch = epoch_;
    if (!initialized_) {
        MainThreadQueue::Post([this, epoch] {
            if (epoch == epoch_)
                onBannerLoadFailed.Invoke(
                    AdError{AdError::NOT_INITIALIZED, "Banner load before init"});
        });
        return;
    }
    if (bannerLoaded_ || bannerLoading_) return;
    bannerLoading_ = true;
    AnswerLoad(
        settings.fillLatency, epoch,
        [this] {
            bannerLoading_ = false;
            // Loading does not display the banner. Visibility needs both flags, so DisplayBanner
            // may come before or after this answer.
            bannerLoaded_ = true;
            onBannerLoaded.Invoke();
        },
        [this](const AdError& e) {
            bannerLoading_ = false;
            onBannerLoadFailed.Invoke(e);
        });
}

void AdNetwork::DisplayBanner() {
    bannerShown_ = true;
}

void AdNetwork::HideBanner() {
    // The banner stays loaded, so DisplayBanner can bring it back without a new request.
    bannerShown_ = false;
}

void AdNetwork::OnApplicationPause(bool paused) {
    paused_ = paused;
}

// A pause stops both the card's age and the countdown, as nothing is added until the app resumes.
void AdNetwork::Tick(float dt) {
    if (!card_ || paused_) return;
    cardAge_ += dt;
    if (card_->kind == AdCard::Kind::Rewarded && !card_->rewarded) {
        // Clamped so a long frame cannot go below zero: 5 seconds with steps of 2 run 3, 1, 0. The
        // rewarded flag then keeps later ticks from paying again.
        card_->secondsLeft = std::max(0.0f, card_->secondsLeft - dt);
        if (card_->secondsLeft <= 0) {
            card_->rewarded = true;
            // The payout reaches the game as a later answer, as a network's callback would.
            std::string placement = card_->placement;
            long epoch = epoch_;
            // The placement is copied into the answer because the card may be gone by the time it
            // runs.
            MainThreadQueue::Post([this, epoch, placement] {
                if (epoch == epoch_) onRewardedVideoAdRewarded.Invoke(placement);
            });
        }
    }
    if (settings.autoCloseSeconds > 0 && cardAge_ >= settings.autoCloseSeconds) {
        // Automatic closing waits for the payout: with a limit of 3 and a countdown of 5, the card
        // closes in the tick that ends the countdown.
        bool countdownDone = card_->kind == AdCard::Kind::Interstitial || card_->rewarded;
        if (countdownDone) CloseCardNow();
    }
}

void AdNetwork::CloseCard() {
    // A rewarded card closed before its countdown ends pays nothing, because Tick has no card left
    // to count.
    if (card_) CloseCardNow();
}

// Needs a showing card, which callers test for. The card is copied and cleared before the events,
// so handlers find the screen free and may show another advert.
void AdNetwork::CloseCardNow() {
    AdCard closed = *card_;
    card_.reset();
    if (closed.kind == AdCard::Kind::Interstitial) {
        onInterstitialClosed.Invoke();
    } else {
        onRewardedVideoAdClosed.Invoke();
        // The network loads the next rewarded video on its own.
        FillRewarded(settings.fillLatency);
    }
}

void AdNetwork::ClickCard() {
    // Rewarded cards ignore presses, so a press cannot cut their countdown short.
    if (!card_ || card_->kind != AdCard::Kind::Interstitial) return;
    onInterstitialClicked.Invoke();
    // The player leaves the advert for what it offers.
    CloseCardNow();
}

void AdNetwork::Reset() {
    // Raised so that answers still queued from before are dropped. The words in copy, the card
    // serial and the frame hook are kept.
    ++epoch_;
    Settings fresh;
    settings = fresh;
    initialized_ = initRequested_ = false;
    interstitialReady_ = interstitialLoading_ = false;
    lastInterstitialFill_ = -1e300;
    rewardedAvailable_ = rewardedLoading_ = false;
    bannerLoaded_ = bannerLoading_ = bannerShown_ = false;
    paused_ = false;
    card_.reset();
    cardAge_ = 0;
    nextHouseCard_ = 0;
    // These events share one type without arguments, so one loop can clear them; the others differ
    // in type and are cleared one by one.
    for (auto* e : {&onInitializationCompleted, &onInterstitialReady, &onInterstitialShowSucceeded,
                    &onInterstitialClicked, &onInterstitialOpened, &onInterstitialClosed,
                    &onRewardedVideoAdClosed, &onBannerLoaded}) {
        e->Clear();
    }
    onInterstitialLoadFailed.Clear();
    onInterstitialShowFailed.Clear();
    onRewardedVideoAvailabilityChanged.Clear();
    onRewardedVideoAdRewarded.Clear();
    onBannerLoadFailed.Clear();
}

}  // namespace platform
