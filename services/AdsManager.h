#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdCopy.h"
#include "platform/ads/AdError.h"

namespace engine {
class Text;
}

// The game's one door to the advert network. It starts the network, keeps an interstitial and a
// rewarded video loaded, shows a banner on the menu screens, shows an interstitial whenever
// another part of the game asks and one is ready, and hands a rewarded-video payout back to the
// caller. The banner shows on the menu screens that display it; loading the title screen or the
// play screen takes it away. It paces nothing itself: any pacing is the network's. The first
// manager keeps itself alive across scene loads; a later one destroys itself and leaves the first
// in charge.
class AdsManager : public engine::Component, public engine::Current<AdsManager> {
  public:
    // Seconds after a shown interstitial before the next one is asked for.
    static constexpr float RELOAD_DELAY = 5.0f;

    // The game's words on the house adverts: its modes on the cards, its name as the sponsor.
    static platform::AdCopy HouseCopy();
    // The banner's lines: the coins a video earns, the Chapter mode, the Bible mode.
    static constexpr const char* COINS_BANNER = "Free coins: watch a video in the shop";
    static constexpr const char* CHAPTER_BANNER = "Chapter mode: a chapter shuffled";
    static constexpr const char* BIBLE_BANNER = "Try the Bible mode: all 66 books";
    // The banner's line on a screen: something that screen does not already offer.
    static std::string BannerLine(const std::string& screen);

    // The application key registered with the advert network.
    std::string appKey;
    // Ask for a banner as soon as the network is ready.
    bool loadBannerAtStart = false;
    // Show the advert state in DebugTxt.
    bool DebugMode = false;
    // The on-screen text of the advert state (may be empty).
    engine::Ref<engine::Text> DebugTxt;
    // The latest rewarded-video availability the network reported.
    bool rewardedVideoAvailability = false;
    // Runs when the current rewarded video has paid out; at most one is pending.
    std::function<void()> RewardedCallback;

    // Asks the network for an interstitial.
    void LoadInsterstitial();
    // True when the network has an interstitial ready.
    bool IsInsterstitialAvailable() const;
    // Verses a player finishes before the first interstitial, and the least seconds between two.
    static constexpr int QUIET_VERSES = 3;
    static constexpr double INTERSTITIAL_SPACING = 240;
    // Whether the game's pacing lets an interstitial show now (past the first verses).
    static bool PacingAllowsInterstitial();
    // True when no interstitial is to be had for now: the pacing holds them back, or the
    // network answered that it has none to give (no fill, no connection).
    bool InterstitialWillNotCome() const;
    // Set while the network's last answer to an interstitial request was a refusal.
    bool interstitialRefused = false;

  private:
    // The screen the banner was last shown on (its line depends on it).
    std::string bannerScreen_;
    // When the last interstitial was shown (unscaled seconds; negative: none yet).
    double lastShown_ = -1;

  public:
    // Shows the ready interstitial and asks for the next one RELOAD_DELAY seconds later;
    // nothing when none is ready.
    void ShowInsterstitial();
    // Asks the network for a rewarded video.
    void LoadRewardedAds();
    // Shows a rewarded video when one is available; a given callback replaces the pending one.
    void ShowRewardedVideo(std::function<void()> callback = {});
    // Asks for a banner of the standard size at the bottom of the screen.
    void LoadBanner();
    // Displays the banner, its line promoting what the screen named does not offer itself.
    void ShowBanner(const std::string& screen = "");
    // Hides the banner.
    void HideBanner();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine ReloadAfterShow();
    void ShowDebug(const std::string& text);
    void OnInitialized();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed(const platform::AdError& error);
    void OnInterstitialShowFailed(const platform::AdError& error);
    void OnRewardedAvailabilityChanged(bool available);
    void OnRewardedPaidOut(const std::string& placement);
    void Unsubscribe(std::vector<std::function<void()>>& removers);

    std::vector<std::function<void()>> interstitialSubscriptions_;
    std::vector<std::function<void()>> serviceSubscriptions_;
    engine::Event<const std::string&>::Id sceneLoadedId_ = 0;
};
