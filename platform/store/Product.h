#pragma once

#include <string>

#include "platform/store/ProductType.h"

namespace platform {

// A product as the store knows it.
struct Product {
    // The game's identifier of the product.
    std::string id;
    // The store's own identifier of it.
    std::string storeSpecificId;
    // How it behaves once bought.
    ProductType type = ProductType::Consumable;
    // Whether the store sells it now.
    bool availableToPurchase = true;
    // The identifier of the last transaction for it (empty before any purchase).
    std::string transactionID;
};

}  // namespace platform
