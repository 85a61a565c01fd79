#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Puts every graphic of its object's subtree on a sorting layer with an order, so a whole branch
// (a layer of flying letters, a dialog) draws above or below the rest whatever its tree place.
// Graphics that name their own layer keep it.
class SortingGroup : public Component {
  public:
    // The sorting layer of the subtree ("Default" when empty).
    std::string sortingLayer = "Default";
    // Order within the layer.
    int sortingOrder = 0;
};

}  // namespace engine
