/*
 * Builds the draw list by walking the object trees of the active and persistent scenes. Walk
 * passes layer, order and mask down by value, so a change reaches that subtree and not its
 * siblings, and each graphic is stored with the values in force. Collect sorts the items if needed
 * and splits them into parallel lists. The walker is shared, so calls to Collect must not overlap.
 */
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"

namespace engine {

namespace {
struct Item {
    int layer;
    int order;
    Graphic* graphic;
    RectMask* mask;
};

struct Walker {
    std::vector<Item> items;
    // While this is false, all items sit at layer 0 and order 0, so tree order already holds and
    // the sort is skipped.
    bool sorted = false;

    void Walk(GameObject* o, int layer, int order, RectMask* mask) {
        if (!o->activeSelf() || o->IsDestroyed()) return;
        // Masks and groups are read in a pass of their own, so they apply to graphics on the same
        // object whatever the component order.
        for (auto& c : o->components()) {
            if (c->IsDestroyed() || !c->enabled()) continue;
            if (auto* m = dynamic_cast<RectMask*>(c.get())) mask = m;
            if (auto* g = dynamic_cast<SortingGroup*>(c.get())) {
                layer = SortingLayer::Value(g->sortingLayer);
                order = g->sortingOrder;
                if (layer != 0 || order != 0) sorted = true;
            }
        }
        for (auto& c : o->components()) {
            if (c->IsDestroyed() || !c->enabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                // Without a layer name the graphic takes both layer and order from the walk; with
                // one it uses its own pair but keeps the mask.
                if (g->sortingLayer.empty()) {
                    items.push_back({layer, order, g, mask});
                } else {
                    int l = SortingLayer::Value(g->sortingLayer);
                    if (l != 0 || g->sortingOrder != 0) sorted = true;
                    items.push_back({l, g->sortingOrder, g, mask});
                }
            }
        }
        for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), layer, order, mask);
    }
};
}  // namespace

std::vector<Graphic*> DrawOrder::Collect() {
    std::vector<Graphic*> out;
    Collect(out);
    return out;
}

void DrawOrder::Collect(std::vector<Graphic*>& out, std::vector<RectMask*>* masks) {
    out.clear();
    if (masks) masks->clear();
    static Walker w;
    w.items.clear();
    w.sorted = false;
    for (Scene* s : {Engine::ActiveScene(), Engine::PersistentScene()}) {
        for (GameObject* r : s->Roots()) w.Walk(r, 0, 0, nullptr);
    }
    if (w.sorted) {
        std::stable_sort(w.items.begin(), w.items.end(), [](const Item& a, const Item& b) {
            // Order matters only within a layer: layer 0, order 5 comes before layer 1, order -2.
            return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
        });
    }
    out.reserve(w.items.size());
    for (auto& it : w.items) out.push_back(it.graphic);
    if (masks) {
        masks->reserve(w.items.size());
        for (auto& it : w.items) masks->push_back(it.mask);
    }
}

}  // namespace engine
