#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdCopy.h"
#include "platform/ads/AdError.h"

namespace platform {

// Our own advert network, standing in for an advert mediation service. It serves house cards
// (adverts for the game's own modes) with the timing of a real network: every answer comes later,
// on the main thread, through the MainThreadQueue. The network keeps at most one interstitial and
// one rewarded video loaded. Fill latency, fill rate and the interstitial frequency cap are
// settings; a load asked for inside the cap waits until the cap has passed and is then filled.
// The card on screen is state here; a view (HouseAdView) draws it and reports close and click,
// so the network's logic works the same headless and in the window.
class AdNetwork {
  public:
    // Settings of the network.
    struct Settings {
        // Seconds from the start-up call to its answer.
        double initLatency = 0.5;
        // Seconds from a load request to its answer.
        double fillLatency = 1.0;
        // Share of load requests that are filled (0 to 1).
        float fillRate = 1.0f;
        // Least seconds between two interstitial fills.
        double interstitialCap = 120.0;
        // Seconds a rewarded video runs before it pays out.
        float rewardedSeconds = 5.0f;
        // Seconds after which a card closes by itself (0: only its close button closes it).
        float autoCloseSeconds = 0;
    };
    // Banner sizes the network serves.
    enum class BannerSize { Banner };
    // Where a banner sits.
    enum class BannerPosition { Bottom };

    // The one network of the process.
    static AdNetwork& Instance();

    // The network's settings; change them before the requests they should apply to.
    Settings settings;
    // The words of the house adverts (the game sets them before the first card).
    AdCopy copy;

    // Starts the network with the application key; onInitializationCompleted follows.
    void Init(const std::string& appKey);
    // True once start-up has completed.
    bool IsInitialized() const { return initialized_; }

    // Asks for an interstitial; onInterstitialReady or onInterstitialLoadFailed follows.
    void LoadInterstitial();
    // True when an interstitial is loaded and can be shown.
    bool IsInterstitialReady() const { return interstitialReady_; }
    // Shows the loaded interstitial (opened, shown, later closed), or answers show-failed.
    void ShowInterstitial();

    // Asks for a rewarded video; availability changes follow.
    void LoadRewardedVideo();
    // True when a rewarded video is loaded.
    bool IsRewardedVideoAvailable() const { return rewardedAvailable_; }
    // Shows the rewarded video for a placement; it pays out when its countdown ends.
    void ShowRewardedVideo(const std::string& placement = "DefaultRewardedVideo");

    // Asks for a banner of a size at a position; onBannerLoaded or onBannerLoadFailed follows.
    void LoadBanner(BannerSize size, BannerPosition position);
    // Shows the loaded banner.
    void DisplayBanner();
    // Hides the banner.
    void HideBanner();
    // True when a banner is loaded and displayed.
    bool IsBannerVisible() const { return bannerLoaded_ && bannerShown_; }

    // The app was paused or resumed; a running countdown waits while paused.
    void OnApplicationPause(bool paused);
    // True while the app is paused.
    bool IsPaused() const { return paused_; }

    // The card on screen, if any (for the view).
    const std::optional<AdCard>& ShowingCard() const { return card_; }
    // The player closed the card (the view's close button).
    void CloseCard();
    // The player pressed the card's offer (the view): clicked, then closed.
    void ClickCard();
    // Advances a running card by dt real seconds (the frame hook calls it).
    void Tick(float dt);

    // Forgets every state and handler (tests).
    void Reset();

    // Start-up completed.
    engine::Event<> onInitializationCompleted;
    // An interstitial is loaded.
    engine::Event<> onInterstitialReady;
    // An interstitial could not be loaded.
    engine::Event<const AdError&> onInterstitialLoadFailed;
    // An interstitial started showing.
    engine::Event<> onInterstitialShowSucceeded;
    // An interstitial could not be shown.
    engine::Event<const AdError&> onInterstitialShowFailed;
    // The player pressed an interstitial.
    engine::Event<> onInterstitialClicked;
    // An interstitial opened full-screen.
    engine::Event<> onInterstitialOpened;
    // An interstitial closed.
    engine::Event<> onInterstitialClosed;
    // Rewarded-video availability changed.
    engine::Event<bool> onRewardedVideoAvailabilityChanged;
    // A rewarded video paid out (placement).
    engine::Event<const std::string&> onRewardedVideoAdRewarded;
    // A rewarded video closed.
    engine::Event<> onRewardedVideoAdClosed;
    // A banner is loaded.
    engine::Event<> onBannerLoaded;
    // A banner could not be loaded.
    engine::Event<const AdError&> onBannerLoadFailed;

  private:
    AdNetwork() = default;

    // Answers a load after the latency: filled (fill) or failed (fail), by network and fill rate.
    template <typename Fill, typename Fail>
    void AnswerLoad(double delay, long epoch, Fill fill, Fail fail);
    void FillRewarded(double delay);
    AdCard NextHouseCard(AdCard::Kind kind);
    void CloseCardNow();

    bool initialized_ = false;
    bool initRequested_ = false;
    bool interstitialReady_ = false;
    bool interstitialLoading_ = false;
    double lastInterstitialFill_ = -1e300;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerLoading_ = false;
    bool bannerShown_ = false;
    bool paused_ = false;
    std::optional<AdCard> card_;
    float cardAge_ = 0;
    long serial_ = 0;
    int nextHouseCard_ = 0;
    long epoch_ = 0;  // answers queued before a Reset are dropped
    int tickHook_ = 0;
};

}  // namespace platform
