#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

// Anchored placement of a user-interface node inside its parent's rectangle. The anchors are
// fractions of the parent's rectangle (0,0 its lower-left, 1,1 its upper-right); the node's size
// is the span between the anchors plus sizeDelta, and its pivot sits at the anchors' point (by
// the pivot) plus anchoredPosition. Equal anchors give a fixed size at a fixed offset; anchors
// 0 and 1 stretch the node with the parent. The user-interface system applies the layout before
// input dispatch and at the end of every frame; Apply does it at once.
class RectLayout : public Component {
  public:
    // Lower-left anchor as fractions of the parent's rectangle.
    Vec2 anchorMin{0.5f, 0.5f};
    // Upper-right anchor.
    Vec2 anchorMax{0.5f, 0.5f};
    // Offset of the pivot from the anchors' point, in the parent's local units.
    Vec2 anchoredPosition;
    // Size beyond the span of the anchors.
    Vec2 sizeDelta{100, 100};

    // Places the object in its parent's rectangle now (roots are left as they are).
    void Apply();
    // The size the layout gives the object.
    Vec2 Size() const;
    // Sets the size the layout gives the object (keeps the anchors) and applies it.
    void SetSize(Vec2 size);
    // Anchors the node to fill its parent with margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors the node at one point of its parent (fractions), with an offset and a size.
    void Anchor(Vec2 anchor, Vec2 offset, Vec2 size);

  protected:
    void Awake() override;
};

}  // namespace engine
