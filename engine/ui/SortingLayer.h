#pragma once

#include <string>

namespace engine {

// Named sorting layers: whole groups of graphics drawn above or below others whatever their place
// in the tree. "Default" has value 0; the game defines its own (the trail, the flying letters).
// Graphics are drawn by layer value, then by order within the layer, then in tree order.
class SortingLayer {
  public:
    // Defines (or redefines) a layer with a value; higher values are drawn later.
    static void Define(const std::string& name, int value);
    // The value of a layer; an unknown name logs a warning once and counts as "Default".
    static int Value(const std::string& name);
    // True when a layer of this name is defined.
    static bool IsDefined(const std::string& name);
};

}  // namespace engine
