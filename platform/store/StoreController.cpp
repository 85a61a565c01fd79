/*
 * Takes a purchase from request to answer: InitiatePurchase either refuses through the store's
 * Fail or opens the sheet, and AnswerSheet closes it and posts the sale, which ends in Deliver or
 * Fail.
 */
#include "platform/store/StoreController.h"

#include "engine/core/Log.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Network.h"
#include "platform/store/PurchaseStore.h"

namespace platform {

Product* StoreController::WithID(const std::string& id) {
    for (auto& p : products_) {
        // The pointer leads into products_, so it holds only until the store is initialised again
        // or reset.
        if (p.id == id) return &p;
    }
    return nullptr;
}

void StoreController::InitiatePurchase(Product* product) {
    PurchaseStore& store = PurchaseStore::Instance();
    if (!product) {
        store.Fail(Product{}, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (!product->availableToPurchase) {
        store.Fail(*product, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    if (sheet_) {
        store.Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (!Network::IsReachable()) {
        store.Fail(*product, PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    sheet_ = *product;
}

void StoreController::AnswerSheet(bool buy) {
    if (!sheet_) return;
    Product product = *sheet_;
    // Closed before anything else happens, so a second tap on Buy returns at the check above and
    // sells nothing twice.
    sheet_.reset();
    PurchaseStore& store = PurchaseStore::Instance();
    if (!buy) {
        store.Fail(product, PurchaseFailureReason::UserCancelled);
        return;
    }
    product.transactionID = "sandbox-" + std::to_string(++transactions_);
    // The sale travels as a copy, so the number is also written to the listed product.
    if (Product* kept = WithID(product.id)) kept->transactionID = product.transactionID;
    long epoch = store.epoch_;
    MainThreadQueue::Post(
        [product, epoch] {
            PurchaseStore& s = PurchaseStore::Instance();
            if (epoch != s.epoch_) return;
            // The network may have dropped since the sheet opened. Fail waits the latency again,
            // so at 0.3 this refusal comes about 0.6 seconds after the answer.
            if (!Network::IsReachable()) {
                s.Fail(product, PurchaseFailureReason::PurchasingUnavailable);
                return;
            }
            s.Deliver(product);
        },
        store.latency);
}

}  // namespace platform
