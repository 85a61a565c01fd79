#pragma once

#include <cstdint>
#include <string>

#include "platform/store/ProductType.h"

// One product of the shop, as configured on the Purchaser: the store's identifier, its type, the
// price shown in the shop and the coins it grants.
struct IAPItem {
    // The store's product identifier.
    std::string productID;
    // Consumable, non-consumable or subscription.
    platform::ProductType productType = platform::ProductType::Consumable;
    // The price shown in the shop.
    float price = 0;
    // The coins the product grants.
    int32_t value = 0;
};
