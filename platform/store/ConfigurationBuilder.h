#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/store/ProductType.h"

namespace platform {

// The list of products the game asks the store for, built before purchasing starts.
class ConfigurationBuilder {
  public:
    // One product asked for.
    struct Definition {
        std::string id;
        ProductType type;
    };

    // A configuration with the store's standard module.
    static ConfigurationBuilder Instance() { return {}; }
    // Adds a product by identifier and type.
    ConfigurationBuilder& AddProduct(std::string id, ProductType type) {
        products.push_back({std::move(id), type});
        return *this;
    }
    // The products added, in order.
    std::vector<Definition> products;
};

}  // namespace platform
