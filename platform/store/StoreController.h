#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/Product.h"

namespace platform {

// The store's handle for buying: the products it sells and the purchase of one. A purchase
// opens the sandbox confirmation sheet; the player's answer (Buy or Cancel, through the
// sheet's view or AnswerSheet) decides it. No money is ever charged.
class StoreController {
  public:
    // The product with this identifier, or null when the store does not sell it.
    Product* WithID(const std::string& id);
    // Every product the store knows, in configuration order.
    const std::vector<Product>& all() const { return products_; }
    // Starts buying a product; the listener hears how it ends.
    void InitiatePurchase(Product* product);
    // The product whose confirmation sheet is open, if any.
    const std::optional<Product>& PendingSheet() const { return sheet_; }
    // The player's answer on the open sheet: true buys, false cancels.
    void AnswerSheet(bool buy);

  private:
    friend class PurchaseStore;
    std::vector<Product> products_;
    std::optional<Product> sheet_;
    long transactions_ = 0;
};

}  // namespace platform
