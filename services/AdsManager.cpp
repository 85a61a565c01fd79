/*
 * Puts one component in charge of the adverts and ties the network's events to it. Awake claims
 * that role and installs the hooks through which other code asks for an interstitial. OnEnable and
 * Start subscribe to the network, and Start then initialises it, which leads to OnInitialized and
 * the first load requests. A show request passes the readiness and pacing checks in
 * ShowInsterstitial, and a coroutine asks for the next advert later. Each subscription leaves a
 * remover behind, which must run before the manager goes because the handlers hold a pointer to
 * it.
 */
#include "services/AdsManager.h"

#include <algorithm>

#include "content/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "flow/SceneLoader.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/HouseAdView.h"
#include "play/AdShortcut.h"
#include "progress/Prefs.h"

namespace {

platform::AdNetwork& Network() {
    return platform::AdNetwork::Instance();
}

// Adds a handler to a network event and keeps the way to remove it.
template <typename Event, typename Fn>
void Subscribe(std::vector<std::function<void()>>& removers, Event& event, Fn fn) {
    auto id = event.Add(std::move(fn));
    // The remover keeps a reference to the event, so the event must outlive it; the ones passed in
    // here belong to the network singleton.
    removers.push_back([&event, id] { event.Remove(id); });
}

}  // namespace

void AdsManager::Awake() {
    // A duplicate leaves before it installs a hook or subscribes to scene loads. The other
    // lifecycle methods compare instance() with this for the same reason: a duplicate must not act
    // for the live manager.
    if (instance() && instance() != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    MakeCurrent(this);
    gameObject()->DontDestroyOnLoad();
    if (!gameObject()->GetComponent<platform::HouseAdView>()) {
        gameObject()->AddComponent<platform::HouseAdView>();
    }
    // The play screen's one-call advert entry goes through the live manager.
    AdShortcut::showInterstitial = [] {
        // The hook captures no pointer and looks the manager up at call time, so it does nothing
        // when none is current.
        if (instance()) instance()->ShowInsterstitial();
    };
    // Every load of the play scene by name offers an interstitial first.
    SceneLoader::beforePlaySceneLoad = [] {
        if (instance()) instance()->ShowInsterstitial();
    };
    // The banner belongs to the menu screens, which display it when they start. The title
    // screen and the play screen keep their bottom edge for their own buttons, so it goes when
    // either of them loads.
    sceneLoadedId_ = engine::Engine::SceneLoaded().Add([](const std::string& scene) {
        if (instance() && (scene == SceneNames::HOME || scene == SceneNames::MAIN)) {
            instance()->HideBanner();
        }
    });
}

void AdsManager::OnEnable() {
    // A filled list means the handlers are already attached, so enabling twice does not make each
    // event arrive twice. OnDisable empties the list and so allows a new subscription.
    if (instance() != this || !interstitialSubscriptions_.empty()) return;
    auto& net = Network();
    auto& subs = interstitialSubscriptions_;
    Subscribe(subs, net.onInterstitialReady, [this] { OnInterstitialReady(); });
    Subscribe(subs, net.onInterstitialLoadFailed,
              [this](const platform::AdError& e) { OnInterstitialLoadFailed(e); });
    Subscribe(subs, net.onInterstitialShowSucceeded, [] {});
    Subscribe(subs, net.onInterstitialShowFailed,
              [this](const platform::AdError& e) { OnInterstitialShowFailed(e); });
    Subscribe(subs, net.onInterstitialClicked, [] {});
    Subscribe(subs, net.onInterstitialOpened, [] {});
    Subscribe(subs, net.onInterstitialClosed, [] {});
}

void AdsManager::OnDisable() {
    Unsubscribe(interstitialSubscriptions_);
}

void AdsManager::Start() {
    if (instance() != this) return;
    if (auto* debug = DebugTxt.Get()) debug->gameObject()->SetActive(DebugMode);
    auto& net = Network();
    auto& subs = serviceSubscriptions_;
    // These handlers are attached before Init, so an event raised from inside it is not missed.
    // They stay attached while the component is disabled and go only in OnDestroy.
    Subscribe(subs, net.onInitializationCompleted, [this] { OnInitialized(); });
    Subscribe(subs, net.onRewardedVideoAvailabilityChanged,
              [this](bool available) { OnRewardedAvailabilityChanged(available); });
    Subscribe(subs, net.onRewardedVideoAdRewarded,
              [this](const std::string& placement) { OnRewardedPaidOut(placement); });
    Subscribe(subs, net.onBannerLoaded, [] { engine::Log::Info("AdsManager: banner loaded"); });
    Subscribe(subs, net.onBannerLoadFailed, [](const platform::AdError& e) {
        engine::Log::Info("AdsManager: banner failed to load: " + e.message);
    });
    net.copy = HouseCopy();
    // A screen may have asked for the banner before the manager started.
    net.copy.banner = BannerLine(bannerScreen_);
    net.Init(appKey);
    // Started before: the network's state is already there.
    if (net.IsInitialized()) {
        // This path does not wait for a change event, so the current availability is copied here.
        rewardedVideoAvailability = net.IsRewardedVideoAvailable();
        OnInitialized();
    }
}

void AdsManager::OnDestroy() {
    Unsubscribe(interstitialSubscriptions_);
    Unsubscribe(serviceSubscriptions_);
    // Only the manager in charge clears the shared hooks. A duplicate being destroyed would
    // otherwise cut the live manager off from the game.
    if (instance() == this) {
        engine::Engine::SceneLoaded().Remove(sceneLoadedId_);
        ForgetCurrent(this);
        AdShortcut::showInterstitial = nullptr;
        SceneLoader::beforePlaySceneLoad = nullptr;
    }
}

void AdsManager::Unsubscribe(std::vector<std::function<void()>>& removers) {
    for (auto& remove : removers) remove();
    // Emptying the list makes a second call harmless, as when OnDisable is followed by OnDestroy.
    removers.clear();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (instance() == this) Network().OnApplicationPause(paused);
}

void AdsManager::ShowDebug(const std::string& text) {
    if (!DebugMode) return;
    if (auto* debug = DebugTxt.Get()) debug->text = text;
}

void AdsManager::OnInitialized() {
    engine::Log::Info("AdsManager: advert service initialised");
    LoadInsterstitial();
    LoadRewardedAds();
    if (loadBannerAtStart) LoadBanner();
}

bool AdsManager::PacingAllowsInterstitial() {
    // With QUIET_VERSES at 3, a player with 2 finished verses is refused whatever the time since
    // the last advert.
    if (Prefs::versesFinished.Get() < QUIET_VERSES) return false;
    const AdsManager* ads = instance();
    // Without a manager or an earlier advert there is no spacing to keep. Otherwise, after an
    // advert at 100 seconds, 339 is refused and 340 allowed. Unscaled time keeps the wait
    // independent of the game's time scale.
    return !ads || ads->lastShown_ < 0 ||
           engine::Time::unscaledTime - ads->lastShown_ >= INTERSTITIAL_SPACING;
}

bool AdsManager::InterstitialWillNotCome() const {
    // Pacing counts even when an advert is loaded, so this can be true while
    // IsInsterstitialAvailable is also true.
    return !PacingAllowsInterstitial() || interstitialRefused;
}

void AdsManager::OnInterstitialReady() {
    interstitialRefused = false;
    ShowDebug("Insterstitial is ready");
    engine::Log::Info("AdsManager: interstitial is ready");
}

// Any other error code sets the flag to false, which also clears an earlier refusal.
void AdsManager::OnInterstitialLoadFailed(const platform::AdError& error) {
    // No fill or no connection is an answer; a request before start-up is not.
    interstitialRefused =
        error.code == platform::AdError::NO_FILL || error.code == platform::AdError::NO_NETWORK;
    ShowDebug("init failed: " + error.message);
    engine::Log::Info("AdsManager: interstitial failed to load: " + error.message);
}

void AdsManager::OnInterstitialShowFailed(const platform::AdError& error) {
    ShowDebug("Ad fails to show " + error.message);
}

void AdsManager::OnRewardedAvailabilityChanged(bool available) {
    rewardedVideoAvailability = available;
}

void AdsManager::OnRewardedPaidOut(const std::string& /*placement*/) {
    if (RewardedCallback) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another rewarded video can store a new one without losing it. The explicit null
        // is needed because a moved-from std::function has an unspecified value.
        auto callback = std::move(RewardedCallback);
        RewardedCallback = nullptr;
        callback();
    }
    LoadRewardedAds();
}

void AdsManager::LoadInsterstitial() {
    Network().LoadInterstitial();
}

bool AdsManager::IsInsterstitialAvailable() const {
    return Network().IsInterstitialReady();
}

void AdsManager::ShowInsterstitial() {
    // A request turned down here leaves lastShown_ alone, so it does not restart the spacing.
    if (!Network().IsInterstitialReady() || !PacingAllowsInterstitial()) return;
    // The spacing runs from the request to show the advert, not from the moment it closes.
    lastShown_ = engine::Time::unscaledTime;
    Network().ShowInterstitial();
    StartRoutine(ReloadAfterShow());
}

engine::Routine AdsManager::ReloadAfterShow() {
    // The wait is a coroutine, so ShowInsterstitial returns without blocking for RELOAD_DELAY.
    co_await engine::Routine::Seconds(RELOAD_DELAY);
    LoadInsterstitial();
}

void AdsManager::LoadRewardedAds() {
    Network().LoadRewardedVideo();
}

void AdsManager::ShowRewardedVideo(std::function<void()> callback) {
    // When no video is available, the given callback is dropped and one already pending stays.
    if (!Network().IsRewardedVideoAvailable()) return;
    // The callback is stored before the video is shown, so a payout raised during that call finds
    // it. An empty argument keeps the pending one.
    if (callback) RewardedCallback = std::move(callback);
    Network().ShowRewardedVideo();
}

void AdsManager::LoadBanner() {
    Network().LoadBanner(platform::AdNetwork::BannerSize::Banner,
                         platform::AdNetwork::BannerPosition::Bottom);
}

void AdsManager::ShowBanner(const std::string& screen) {
    // The screen is remembered because Start replaces the whole copy and then needs it to restore
    // the right line.
    bannerScreen_ = screen;
    Network().copy.banner = BannerLine(screen);
    Network().DisplayBanner();
}

void AdsManager::HideBanner() {
    Network().HideBanner();
}

platform::AdCopy AdsManager::HouseCopy() {
    platform::AdCopy copy;
    copy.sponsor = "Velmora";
    copy.interstitials = {
        {"Try the Bible mode", "Verses drawn from the whole Bible, one after another."},
        {"Try the Book mode", "Pick a book and play its verses in any order."},
        {"Try the Chapter mode", "One chapter, every verse, shuffled."},
        {"Walk the classic road", "From Genesis to Revelation, verse by verse."},
    };
    copy.rewarded = {"Watch to earn coins", "Your reward arrives when the count ends."};
    copy.banner = BannerLine("");
    return copy;
}

std::string AdsManager::BannerLine(const std::string& screen) {
    // The mode screen lists every mode, so it promotes the coins; the book and verse lists
    // belong to one mode and promote the random ones.
    if (screen == SceneNames::SELECT_MODE) return COINS_BANNER;
    if (screen == SceneNames::SELECT_LEVEL) return CHAPTER_BANNER;
    return BIBLE_BANNER;
}
