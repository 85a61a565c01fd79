#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One page of the division pager: a division's title and the container of its book buttons.
class Division : public engine::Component {
  public:
    // The page title.
    engine::Text* nameText = nullptr;
    // The container of the page's book buttons.
    engine::GameObject* content = nullptr;

    // Shows the division's name in upper case.
    void Setup(const std::string& name);
};
