#pragma once

namespace platform {

// Why a purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// The reason's name, as logged.
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

}  // namespace platform
