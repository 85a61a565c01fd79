/*
 * Drives a purchase from store start-up to credited coins. Start leads through
 * InitializePurchasing, which makes sure the store services are up, to StartPurchasing, which
 * registers the products; the store answers through OnInitialized, and buying is refused while the
 * handles are unset. A purchase started by index or identifier comes back later through
 * ProcessPurchase. The two store handles are static and shared by successive purchasers, while the
 * product list and the credited transactions belong to each object.
 */
#include "services/Purchaser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "platform/store/PurchaseSheetView.h"
#include "platform/store/PurchaseStore.h"
#include "platform/store/StoreServices.h"
#include "play/CurrencyController.h"
#include "ui/Toast.h"

bool Purchaser::IsInitialized() {
    return storeController != nullptr && extensionProvider != nullptr;
}

void Purchaser::ResetStore() {
    storeController = nullptr;
    extensionProvider = nullptr;
}

void Purchaser::Awake() {
    MakeCurrent(this);
    // Added only when the object has none, so a view placed beforehand is kept and not doubled.
    if (!gameObject()->GetComponent<platform::PurchaseSheetView>()) {
        gameObject()->AddComponent<platform::PurchaseSheetView>();
    }
}

void Purchaser::Start() {
    if (!storeController && !IsInitialized()) {
        InitializePurchasing();
    } else {
        // Purchasing runs already (an earlier purchaser started it): this one hears the store.
        platform::PurchaseStore::Instance().Attach(this);
    }
}

void Purchaser::OnDestroy() {
    // The store was given this object as its listener, so the object has to be taken off before it
    // goes.
    platform::PurchaseStore::Instance().RemoveListener(this);
    ForgetCurrent(this);
}

void Purchaser::InitializePurchasing() {
    // starting_ covers the wait for the store services, when the handles are still null and a
    // second call would otherwise start them again.
    if (IsInitialized() || starting_) return;
    starting_ = true;
    // The completion may run after this component is gone; the Ref then tests false and the
    // callback does nothing.
    engine::Ref<Purchaser> self(this);
    auto next = [self](const std::string& error) {
        if (!self) return;
        // Cleared on failure too, so a later InitializePurchasing can try again.
        self->starting_ = false;
        if (!error.empty()) {
            // Being offline is an ordinary state, not an error worth a player's attention.
            const bool offline = error.find("not reachable") != std::string::npos;
            engine::Log::Write(offline ? engine::Log::Level::Info : engine::Log::Level::Error,
                               "Purchaser: the store services failed to initialise: " + error);
            return;
        }
        self->StartPurchasing();
    };
    // Services that are already up need no wait, so the same continuation runs at once with an
    // empty error, which means success.
    if (platform::StoreServices::state() == platform::StoreServices::State::Initialized) {
        next("");
    } else {
        platform::StoreServices::InitializeAsync(Environment, next);
    }
}

void Purchaser::StartPurchasing() {
    auto builder = platform::ConfigurationBuilder::Instance();
    for (const auto& item : iapItems) builder.AddProduct(item.productID, item.productType);
    platform::PurchaseStore::Instance().Initialize(this, builder);
}

void Purchaser::OnInitialized(platform::StoreController* controller,
                              platform::ExtensionProvider* extensions) {
    engine::Log::Info("OnInitialized: PASS");
    storeController = controller;
    extensionProvider = extensions;
}

void Purchaser::OnInitializeFailed(platform::InitializationFailureReason reason) {
    engine::Log::Info(std::string("OnInitializeFailed InitializationFailureReason:") +
                      platform::InitializationFailureReasonName(reason));
}

void Purchaser::OnInitializeFailed(platform::InitializationFailureReason reason,
                                   const std::string& /*message*/) {
    OnInitializeFailed(reason);
}

void Purchaser::BuyProduct(int index) {
    // The index comes from the shop's pack buttons, so it is checked before it reaches the vector.
    if (index < 0 || index >= static_cast<int>(iapItems.size())) {
        engine::Log::Warning("Purchaser: no product at index " + std::to_string(index));
        return;
    }
    BuyProductID(iapItems[index].productID);
}

void Purchaser::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        ShowToast(NO_CONNECTION);
        return;
    }
    platform::Product* product = storeController->WithID(productId);
    if (!product || !product->availableToPurchase) {
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + product->id + "'");
    // This only starts the purchase; the coins follow when the store calls ProcessPurchase.
    storeController->InitiatePurchase(product);
}

platform::ProcessingResult Purchaser::ProcessPurchase(const platform::PurchaseEventArgs& args) {
    const platform::Product& bought = args.purchasedProduct;
    int index = -1;
    for (int i = 0; i < static_cast<int>(iapItems.size()); ++i) {
        if (iapItems[i].productID == bought.id) {
            engine::Log::Info("ProcessPurchase: PASS. Product: '" + iapItems[i].productID + "'");
            index = i;
        }
    }
    if (index >= 0) {
        const IAPItem& item = iapItems[index];
        // A transaction is credited once, even if the store hands it over again.
        bool fresh = bought.transactionID.empty() || credited_.insert(bought.transactionID).second;
        // fresh is false only for a transaction ID this object has already recorded; an empty ID
        // always passes. Other product types credit no coins here, whatever their value.
        if (fresh && item.productType == platform::ProductType::Consumable) {
            CurrencyController::CreditBalance(item.value);
            ShowToast(SUCCESS);
        }
        // Raised for other product types and repeated transactions as well, so a handler must not
        // take it as proof that coins were just added.
        if (onItemPurchased.Count() > 0) onItemPurchased.Invoke(item, index);
    }
    return platform::ProcessingResult::Complete;
}

void Purchaser::OnPurchaseFailed(const platform::Product& product,
                                 platform::PurchaseFailureReason reason) {
    engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                      "', PurchaseFailureReason: " + platform::PurchaseFailureReasonName(reason));
}

void Purchaser::ShowToast(const char* message) {
    if (Toast::instance()) {
        Toast::instance()->ShowMessage(message, TOAST_TIME);
    } else {
        engine::Log::Warning(std::string("Purchaser: no toast in this scene for: ") + message);
    }
}
