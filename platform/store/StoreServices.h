#pragma once

#include <functional>
#include <string>

namespace platform {

// The store services that purchasing needs started first, under an environment name. Starting
// is asynchronous and needs the network; the answer comes on the main thread.
class StoreServices {
  public:
    // Where the services stand.
    enum class State { Uninitialized, Initializing, Initialized };

    // The services' state.
    static State state();
    // Starts the services; done follows with an empty text on success, or the error's message.
    static void InitializeAsync(const std::string& environment,
                                std::function<void(const std::string& error)> done);
    // Seconds from the start call to its answer.
    static inline double latency = 0.3;
    // Back to not started (tests).
    static void Reset();
};

}  // namespace platform
