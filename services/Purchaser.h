#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "platform/store/StoreListener.h"
#include "services/IAPItem.h"

namespace platform {
class ExtensionProvider;
class StoreController;
}  // namespace platform

// Starts the purchase store, registers the shop's products, starts purchases and handles the
// completed ones. Every completed purchase of a configured consumable product credits its coins
// once and shows a success toast, whether or not the shop is open, and is then reported
// complete to the store. Lives for the run in the persistent bundle.
class Purchaser : public engine::Component,
                  public platform::StoreListener,
                  public engine::Current<Purchaser> {
  public:
    // The environment name given to the store services.
    static constexpr const char* Environment = "production";
    // The toast shown when purchasing is not possible.
    static constexpr const char* NO_CONNECTION = "Check your internet connection and try again";
    // The toast shown after a purchase.
    static constexpr const char* SUCCESS = "Your purchase is successful";
    // Seconds each toast stays.
    static constexpr float TOAST_TIME = 1.5f;

    // The store's handles, set once purchasing is ready.
    static inline platform::StoreController* storeController = nullptr;
    static inline platform::ExtensionProvider* extensionProvider = nullptr;

    // The products, in shop order.
    std::vector<IAPItem> iapItems;
    // Raised after a completed purchase with the item and its index in iapItems.
    engine::Event<const IAPItem&, int> onItemPurchased;

    // True when both store handles are set.
    static bool IsInitialized();
    // Starts the store unless it is ready already.
    void InitializePurchasing();
    // Buys the item at an index of iapItems.
    void BuyProduct(int index);
    // Buys a product by its identifier.
    void BuyProductID(const std::string& productId);

    void OnInitialized(platform::StoreController* controller,
                       platform::ExtensionProvider* extensions) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    void OnInitializeFailed(platform::InitializationFailureReason reason,
                            const std::string& message) override;
    platform::ProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override;
    void OnPurchaseFailed(const platform::Product& product,
                          platform::PurchaseFailureReason reason) override;

    // Forgets the store's handles (tests).
    static void ResetStore();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void StartPurchasing();
    static void ShowToast(const char* message);

    bool starting_ = false;
    std::set<std::string> credited_;
};
