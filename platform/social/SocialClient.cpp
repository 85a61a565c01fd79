/*
 * Starts the client through a delayed answer on the main thread and turns app activations into
 * analytics events. Init only queues the answer; until it runs, ActivateApp logs a warning and
 * records no event.
 */
#include "platform/social/SocialClient.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/net/MainThreadQueue.h"

namespace platform {

namespace {
bool initialized = false;
long epoch = 0;
}  // namespace

bool SocialClient::IsInitialized() {
    return initialized;
}

void SocialClient::Init(std::function<void()> onInitComplete) {
    MainThreadQueue::Install();
    long e = epoch;
    MainThreadQueue::Post(
        [e, onInitComplete] {
            // Reset raises epoch, so an answer queued before it is dropped: queued at 0 and run at
            // 1, it neither marks the client started nor calls onInitComplete.
            if (e != epoch) return;
            initialized = true;
            if (onInitComplete) onInitComplete();
        },
        latency);
}

void SocialClient::ActivateApp() {
    if (!initialized) {
        engine::Log::Warning("social client: app activation before the client started");
        return;
    }
    AnalyticsService::LogEvent(EVENT_ACTIVATE_APP);
}

void SocialClient::Reset() {
    ++epoch;
    initialized = false;
    latency = 0.2;
}

}  // namespace platform
