/*
 * Turns an opened push message into a request for an interstitial, across threads. Awake starts a
 * dependency check whose answer subscribes the two static handlers; the message handler raises an
 * atomic flag, and Update settles it on a later frame. The check shares only the Link with the
 * bridge, so its answer can arrive after the bridge is gone.
 */
#include "services/AnalyticsBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/analytics/PushMessaging.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"
#include "services/AdsManager.h"

namespace {

// The sender as one plain log line: control characters would break the line apart.
std::string Printable(const std::string& text) {
    std::string out = text.substr(0, 200);
    for (char& c : out) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would count
        // as negative and turn into question marks.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return out;
}

// Asks for an interstitial from the main thread, whichever thread asks.
void RequestInterstitial() {
    platform::MainThreadQueue::Post([] {
        // The manager is looked up when the queued work runs, since it may have gone since the
        // post.
        if (auto* ads = AdsManager::instance()) ads->LoadInsterstitial();
    });
}

}  // namespace

void AnalyticsBridge::Awake() {
    // Without a network link_ stays null, which OnDestroy takes to mean there is nothing to undo.
    if (!platform::Network::IsReachable()) return;
    link_ = std::make_shared<Link>();
    // Installed before the check starts, because the message handler posts to this queue.
    platform::MainThreadQueue::Install();
    std::shared_ptr<Link> link = link_;
    platform::AnalyticsService::CheckAndFixDependenciesAsync(
        [link](platform::DependencyStatus status) {
            if (!link->alive) return;
            if (status != platform::DependencyStatus::Available) {
                engine::Log::Error(std::string("AnalyticsBridge: could not resolve all "
                                               "dependencies: ") +
                                   platform::DependencyStatusName(status));
                return;
            }
            link->tokenId = platform::PushMessaging::AddTokenReceived(&OnTokenReceived);
            link->messageId = platform::PushMessaging::AddMessageReceived(&OnMessageReceived);
            platform::AnalyticsService::LogEvent(platform::AnalyticsService::EVENT_LEVEL_START);
            platform::AnalyticsService::SetAnalyticsCollectionEnabled(true);
        });
}

void AnalyticsBridge::OnTokenReceived(const std::string& /*sender*/, const std::string& /*token*/) {
    engine::Log::Info("Received Registration Token");
}

void AnalyticsBridge::OnMessageReceived(const std::string& sender, const platform::PushMessage& e) {
    if (e.notificationOpened) {
        notificationopened = true;
        RequestInterstitial();
        // The flag is read in Update: a sleeping window runs a frame for it.
        engine::Engine::Wake();
    }
    engine::Log::Info("Received a new message from: " + Printable(sender));
}

void AnalyticsBridge::Update() {
    // The flag is static, so a message still owed when this bridge goes can be settled by the next
    // one. It stays raised until an interstitial is ready.
    if (!notificationopened.load()) return;
    AdsManager* ads = AdsManager::instance();
    if (!ads || !ads->IsInsterstitialAvailable()) return;
    bool owed = true;
    // The exchange clears the flag and claims it in one step, so one raised flag leads to one
    // call.
    if (notificationopened.compare_exchange_strong(owed, false)) ads->ShowInsterstitial();
}

void AnalyticsBridge::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Log::Info("Application Paused");
    } else {
        engine::Log::Info("Application Resumed");
        if (auto* ads = AdsManager::instance()) ads->LoadInsterstitial();
    }
}

void AnalyticsBridge::OnDestroy() {
    if (!link_) return;
    // Lowered before the wait, so a check that has not answered yet subscribes nothing.
    link_->alive = false;
    // Once the check has finished, whatever it subscribed is known and can be removed.
    platform::AnalyticsService::Wait();
    // Zero means no subscription was made, and swapping it in prevents a second removal.
    if (int id = link_->tokenId.exchange(0)) platform::PushMessaging::Remove(id);
    if (int id = link_->messageId.exchange(0)) platform::PushMessaging::Remove(id);
}
