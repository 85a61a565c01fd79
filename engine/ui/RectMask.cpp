/*
 * Turns an object's rectangle into an upright world-space box by taking the extremes of its four
 * transformed corners, then narrows it by the same box of each enabled mask further up the tree.
 * Nothing is cached, so every query walks the parents again and reflects their present placement.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Rect OwnBounds(const GameObject* o) {
    Rect r = Rect::FromSizePivot(o->size(), o->pivot());
    Vec2 pts[4] = {o->TransformPoint(r.min), o->TransformPoint({r.max.x, r.min.y}),
                   o->TransformPoint(r.max), o->TransformPoint({r.min.x, r.max.y})};
    Rect out{pts[0], pts[0]};
    for (Vec2 p : pts) {
        out.min = {std::min(out.min.x, p.x), std::min(out.min.y, p.y)};
        out.max = {std::max(out.max.x, p.x), std::max(out.max.y, p.y)};
    }
    return out;
}
}  // namespace

Rect RectMask::WorldBounds() const {
    Rect out = OwnBounds(gameObject());
    for (const GameObject* o = gameObject()->parent(); o; o = o->parent()) {
        auto* m = o->GetComponent<RectMask>();
        if (!m || !m->enabled()) continue;
        Rect r = OwnBounds(o);
        out.min = {std::max(out.min.x, r.min.x), std::max(out.min.y, r.min.y)};
        out.max = {std::min(out.max.x, r.max.x), std::min(out.max.y, r.max.y)};
    }
    // Boxes that do not overlap leave max below min, such as min.x 50 with max.x 30; this
    // collapses them to zero size at min.
    out.max = {std::max(out.max.x, out.min.x), std::max(out.max.y, out.min.y)};
    return out;
}

bool RectMask::Contains(Vec2 world) const {
    return WorldBounds().Contains(world);
}

}  // namespace engine
