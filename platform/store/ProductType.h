#pragma once

namespace platform {

// How a product behaves once bought.
enum class ProductType {
    Consumable,     // bought again and again (coin packs)
    NonConsumable,  // bought once for good
    Subscription,   // renews by period
};

}  // namespace platform
