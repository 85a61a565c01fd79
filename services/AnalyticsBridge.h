#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "platform/analytics/PushMessage.h"

// Connects the game to the analytics and push-message service: starts it when the network is
// there, reports the level-start event, and turns a push message the player opened the app with
// into an interstitial advert, shown on the first frame one is ready, in whatever scene is open.
// The service's answers come on its own threads; the handlers there only subscribe, log, set the
// flag and hand the advert request to the main thread.
class AnalyticsBridge : public engine::Component {
  public:
    // Set when the app was opened through a push message and its interstitial is still owed.
    static inline std::atomic<bool> notificationopened{false};

    // The service handed over a registration token (service thread). The token is not logged.
    static void OnTokenReceived(const std::string& sender, const std::string& token);
    // A push message arrived (service thread).
    static void OnMessageReceived(const std::string& sender, const platform::PushMessage& e);

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    // Shared with the dependency check's thread: whether this bridge still lives, and the
    // subscriptions it made.
    struct Link {
        std::atomic<bool> alive{true};
        std::atomic<int> tokenId{0};
        std::atomic<int> messageId{0};
    };
    std::shared_ptr<Link> link_;
};
