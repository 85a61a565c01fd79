#pragma once

#include <string>

#include "platform/store/InitializationFailureReason.h"
#include "platform/store/ProcessingResult.h"
#include "platform/store/Product.h"
#include "platform/store/PurchaseEventArgs.h"
#include "platform/store/PurchaseFailureReason.h"

namespace platform {

class ExtensionProvider;
class StoreController;

// What the game hears from the purchase store; every call comes on the main thread.
class StoreListener {
  public:
    virtual ~StoreListener() = default;
    // Purchasing is ready: the controller and the extensions stay valid for the run.
    virtual void OnInitialized(StoreController* controller, ExtensionProvider* extensions) = 0;
    // Purchasing could not start.
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // Purchasing could not start, with the store's message.
    virtual void OnInitializeFailed(InitializationFailureReason reason,
                                    const std::string& message) = 0;
    // A purchase went through; the answer says whether the game has handled it.
    virtual ProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
    // A purchase did not go through.
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform
