#pragma once

#include <string>

namespace platform {

// The store's handle to its platform extensions. Our sandbox store has one: its name.
class ExtensionProvider {
  public:
    // The name of the store behind the purchases.
    std::string StoreName() const { return "Sandbox store"; }
};

}  // namespace platform
