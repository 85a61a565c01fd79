#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/ExtensionProvider.h"
#include "platform/store/ProductListing.h"
#include "platform/store/PurchaseEventArgs.h"
#include "platform/store/StoreController.h"
#include "platform/store/StoreListener.h"

namespace platform {

// Our own sandbox purchase store, standing in for an in-app purchase service. Purchasing starts
// with a product configuration and a listener, once the store services are up; every answer
// comes later, on the main thread. A purchase the game leaves pending is handed over again at
// the next start of purchasing.
class PurchaseStore {
  public:
    // The one store of the process.
    static PurchaseStore& Instance();

    // Seconds from a call to its answer.
    double latency = 0.3;
    // Identifiers the store lists but does not sell now (tests of that path).
    std::set<std::string> unavailableProducts;
    // The listing of each product by identifier (what its sheet shows); a product without one
    // is shown by its identifier.
    std::map<std::string, ProductListing> listings;

    // Starts purchasing with the products of the configuration; the listener hears
    // OnInitialized or OnInitializeFailed.
    void Initialize(StoreListener* listener, const ConfigurationBuilder& configuration);
    // Makes a listener the one that hears purchases of the running store, and hands it the
    // purchases still pending.
    void Attach(StoreListener* listener);
    // Stops telling this listener anything (it is going away).
    void RemoveListener(StoreListener* listener);
    // The controller (valid once initialised).
    StoreController& controller() { return controller_; }
    // The extensions (valid once initialised).
    ExtensionProvider& extensions() { return extensions_; }
    // Forgets products, listener, pending purchases and settings (tests).
    void Reset();

  private:
    friend class StoreController;
    PurchaseStore() = default;
    // Hands a bought product to the listener and keeps it when the answer is Pending.
    void Deliver(const Product& product);
    void Fail(const Product& product, PurchaseFailureReason reason);

    StoreListener* listener_ = nullptr;
    StoreController controller_;
    ExtensionProvider extensions_;
    std::vector<Product> pending_;
    long epoch_ = 0;
};

}  // namespace platform
