#include "platform/net/Services.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/PushMessaging.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"
#include "platform/social/LinkOpener.h"

namespace platform {

void Services::Configure(const Options& options) {
    MainThreadQueue::Install();
    Network::SetReachable(!options.offline);
    if (options.offline) engine::Log::Info("network: offline");
    LinkOpener::SetMode(options.window ? LinkOpener::Mode::System : LinkOpener::Mode::Record);
    if (!options.pushOpened.empty()) {
        PushMessaging::Deliver(PushMessage{options.pushOpened, true, ""}, 0);
    }
    if (!options.push.empty()) {
        PushMessaging::Deliver(PushMessage{options.push, false, ""}, PUSH_DELAY);
    }
}

void Services::Shutdown() {
    // The dependency check may still subscribe to push messages; it finishes first, so the push
    // service's thread is not started again once it has been stopped.
    AnalyticsService::Wait();
    PushMessaging::Shutdown();
    MainThreadQueue::Clear();
}

}  // namespace platform
