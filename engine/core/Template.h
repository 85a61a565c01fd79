#pragma once

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

// A template ("prefab") of a scene object: a factory function that builds a fresh copy of the
// object and its components under a parent. Scenes set templates on components as configuration.
class Template {
  public:
    // Builds one copy under the given parent.
    using Factory = std::function<GameObject*(GameObject* parent)>;

    Template() = default;
    // A template built by the given factory.
    Template(Factory factory) : factory_(std::move(factory)) {}  // NOLINT: implicit on purpose

    // Builds a copy under parent (null: a root of the active scene); null when the template is
    // empty.
    GameObject* Instantiate(GameObject* parent = nullptr) const {
        return factory_ ? factory_(parent) : nullptr;
    }
    // True when the template can build something.
    explicit operator bool() const { return static_cast<bool>(factory_); }

  private:
    Factory factory_;
};

}  // namespace engine
