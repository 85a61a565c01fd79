/*
 * Plays the part of a store inside the process. Starting and refusals are answered through
 * callbacks posted with the latency, and bought products arrive from the controller through
 * Deliver. All of them go to the single current listener. Posted callbacks carry the epoch they
 * were made in, and Reset raises it, so an answer from before a reset is dropped.
 */
#include "platform/store/PurchaseStore.h"

#include "engine/core/Log.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"
#include "platform/store/StoreServices.h"

namespace platform {

PurchaseStore& PurchaseStore::Instance() {
    static PurchaseStore store;
    return store;
}

void PurchaseStore::Initialize(StoreListener* listener, const ConfigurationBuilder& configuration) {
    MainThreadQueue::Install();
    listener_ = listener;
    long epoch = epoch_;
    // Copied because the caller's configuration may be gone by the time the callback runs.
    auto products = configuration.products;
    MainThreadQueue::Post(
        [this, epoch, products] {
            // The listener is looked up now, not at the call, so one attached in the meantime
            // hears the outcome.
            if (epoch != epoch_ || !listener_) return;
            if (StoreServices::state() != StoreServices::State::Initialized) {
                listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                              "the store services are not started");
                return;
            }
            if (!Network::IsReachable()) {
                listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                              "the network is not reachable");
                return;
            }
            if (products.empty()) {
                listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                              "no products configured");
                return;
            }
            // Rebuilding the list invalidates every Product pointer handed out earlier by WithID.
            controller_.products_.clear();
            for (const auto& d : products) {
                Product p;
                p.id = d.id;
                p.storeSpecificId = "sandbox." + d.id;
                p.type = d.type;
                // Read once here, so a later change to the set takes effect only at the next
                // start.
                p.availableToPurchase = unavailableProducts.count(d.id) == 0;
                controller_.products_.push_back(p);
            }
            // Comes before the pending purchases, so the listener already has its controller when
            // ProcessPurchase is called.
            listener_->OnInitialized(&controller_, &extensions_);
            // Purchases left pending by an earlier start are handed over again.
            auto again = std::move(pending_);
            pending_.clear();
            for (const auto& p : again) Deliver(p);
        },
        latency);
}

void PurchaseStore::Attach(StoreListener* listener) {
    listener_ = listener;
    if (!listener_) return;
    // Deliver may put a product back into pending_, so the loop runs over a list moved out of it.
    // These calls happen before Attach returns, not through the queue.
    auto again = std::move(pending_);
    pending_.clear();
    for (const auto& p : again) Deliver(p);
}

void PurchaseStore::RemoveListener(StoreListener* listener) {
    // A listener that was already replaced may leave late without cutting off its successor.
    if (listener_ == listener) listener_ = nullptr;
}

void PurchaseStore::Deliver(const Product& product) {
    if (!listener_) {
        pending_.push_back(product);
        return;
    }
    ProcessingResult result = listener_->ProcessPurchase(PurchaseEventArgs{product});
    // With any other answer the store forgets the purchase and does not offer it again.
    if (result == ProcessingResult::Pending) pending_.push_back(product);
}

void PurchaseStore::Fail(const Product& product, PurchaseFailureReason reason) {
    long epoch = epoch_;
    MainThreadQueue::Post(
        [this, epoch, product, reason] {
            if (epoch == epoch_ && listener_) listener_->OnPurchaseFailed(product, reason);
        },
        latency);
}

void PurchaseStore::Reset() {
    ++epoch_;
    listener_ = nullptr;
    // A fresh controller also closes an open sheet and restarts the transaction numbers, so the
    // next sale is "sandbox-1".
    controller_ = StoreController{};
    pending_.clear();
    unavailableProducts.clear();
    listings.clear();
    latency = 0.3;
}

}  // namespace platform
