#pragma once

#include <functional>

namespace platform {

// Our own social network client: it starts asynchronously (the answer comes on the main thread)
// and reports app activations, which it records as analytics events.
class SocialClient {
  public:
    // The analytics event of an app activation.
    static constexpr const char* EVENT_ACTIVATE_APP = "social_activate_app";

    // True once the client has started.
    static bool IsInitialized();
    // Starts the client; onInitComplete follows on the main thread.
    static void Init(std::function<void()> onInitComplete);
    // Reports that the app was activated (opened or brought back).
    static void ActivateApp();
    // Seconds from Init to its answer.
    static inline double latency = 0.2;
    // Back to not started (tests).
    static void Reset();
};

}  // namespace platform
