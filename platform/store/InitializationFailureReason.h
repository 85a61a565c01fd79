#pragma once

namespace platform {

// Why the purchase service could not start.
enum class InitializationFailureReason {
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

// The reason's name, as logged.
const char* InitializationFailureReasonName(InitializationFailureReason reason);

}  // namespace platform
