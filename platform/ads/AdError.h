#pragma once

#include <string>

namespace platform {

// Why the advert network could not load or show an advert: a code and a readable text.
struct AdError {
    // The network's error code.
    int code = 0;
    // A readable description.
    std::string message;

    // Codes the network answers with.
    static constexpr int NOT_INITIALIZED = 508;
    static constexpr int NO_NETWORK = 520;
    static constexpr int NO_FILL = 509;
    static constexpr int NOT_READY = 1036;
};

}  // namespace platform
