/*
 * Works out an object's size and local position from anchors given as fractions of its parent's
 * rectangle, plus an offset and a size difference. SetSize, Stretch and Anchor change those fields
 * and end in Apply, which writes the result to the object. Apply reads the parent's size at that
 * moment, so a parent has to be sized before its children.
 */
#include "engine/ui/RectLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RectLayout::Awake() {
    // Start from where the object already is, so adding the layout moves nothing.
    GameObject* o = gameObject();
    sizeDelta = o->size();
    anchoredPosition = o->localPosition();
    if (GameObject* p = o->parent()) {
        Rect pr = Rect::FromSizePivot(p->size(), p->pivot());
        anchoredPosition = o->localPosition() - pr.Center();
    }
    UiSystem::Install();
}

Vec2 RectLayout::Size() const {
    GameObject* p = gameObject()->parent();
    Vec2 ps = p ? p->size() : Vec2{};
    // Without a parent the span is zero and sizeDelta is the whole size.
    Vec2 span{(anchorMax.x - anchorMin.x) * ps.x, (anchorMax.y - anchorMin.y) * ps.y};
    return span + sizeDelta;
}

void RectLayout::SetSize(Vec2 size) {
    GameObject* p = gameObject()->parent();
    Vec2 ps = p ? p->size() : Vec2{};
    Vec2 span{(anchorMax.x - anchorMin.x) * ps.x, (anchorMax.y - anchorMin.y) * ps.y};
    // The inverse of Size: with anchors 0 to 1 in a parent 200 wide, a width of 150 stores -50.
    sizeDelta = size - span;
    Apply();
}

void RectLayout::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Margins of 10 left and 30 right in a parent 200 wide store -40, a width of 160. With a
    // centred pivot the offset is -10, so the object spans 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    Vec2 pv = gameObject()->pivot();
    // The pivot's point moves with the margins.
    anchoredPosition = {left * (1 - pv.x) - right * pv.x, bottom * (1 - pv.y) - top * pv.y};
    Apply();
}

void RectLayout::Anchor(Vec2 anchor, Vec2 offset, Vec2 size) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = offset;
    sizeDelta = size;
    Apply();
}

void RectLayout::Apply() {
    GameObject* o = gameObject();
    GameObject* p = o->parent();
    // With no parent there are no anchors to measure from, so the position is left alone.
    if (!p) {
        o->SetSize(sizeDelta);
        return;
    }
    Rect pr = Rect::FromSizePivot(p->size(), p->pivot());
    Vec2 ps = pr.Size();
    Vec2 amin = pr.min + Vec2{anchorMin.x * ps.x, anchorMin.y * ps.y};
    Vec2 amax = pr.min + Vec2{anchorMax.x * ps.x, anchorMax.y * ps.y};
    Vec2 size = (amax - amin) + sizeDelta;
    Vec2 pv = o->pivot();
    // The rectangle spans the anchors grown by sizeDelta around the pivot's share.
    Vec2 pivotPoint = amin + Vec2{(amax.x - amin.x) * pv.x, (amax.y - amin.y) * pv.y};
    o->SetSize(size);
    o->SetLocalPosition(pivotPoint + anchoredPosition);
}

}  // namespace engine
