#pragma once

#include "platform/store/Product.h"

namespace platform {

// What the store hands over with a completed purchase.
struct PurchaseEventArgs {
    // The product bought, with its transaction.
    Product purchasedProduct;
};

}  // namespace platform
