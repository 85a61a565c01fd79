#pragma once

#include <string>

namespace platform {

// What the store's listing says of a product, as its confirmation sheet shows it: the name the
// player buys and the price in the player's currency.
struct ProductListing {
    // The product's name ("30 coins").
    std::string title;
    // The price as shown ("$0.99").
    std::string price;
};

}  // namespace platform
