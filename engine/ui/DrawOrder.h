#pragma once

#include <vector>

namespace engine {

class Graphic;
class RectMask;

// The order in which graphics are drawn, and in reverse the order in which the pointer meets
// them: the active scene's roots, then the roots of objects that survive loads, each subtree in
// tree order (an object before its children, children in sibling order); then a stable sort by
// sorting layer value and order, so graphics on the same layer keep their tree order.
class DrawOrder {
  public:
    // Every active, enabled graphic of the loaded scenes, in draw order.
    static std::vector<Graphic*> Collect();
    // The same, filled into out (cleared first), so a caller can reuse its buffer; with masks,
    // also the innermost RectMask above each graphic (or null), entry for entry.
    static void Collect(std::vector<Graphic*>& out, std::vector<RectMask*>* masks = nullptr);
};

}  // namespace engine
