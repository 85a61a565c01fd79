#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;

// A scroll view: its object's rectangle is the viewport, and its content (a child object, moved
// through its local position) scrolls horizontally and/or vertically under a dragging pointer.
// Released with speed, the content glides on and slows down (inertia); dragged past an end it
// follows with resistance and springs back when let go (elasticity), or stops at the end
// (clamped). The normalized position runs 0 to 1: left to right, bottom to top.
// Movement runs on real time, so it keeps working while game time is paused. The viewport gets
// a RectMask when it has none, so content outside it is neither drawn nor hit.
class ScrollView : public PointerHandler {
  public:
    // What happens at the ends of the content.
    enum class Movement { Unrestricted, Elastic, Clamped };

    // The scrolled content (a child of the viewport object).
    Ref<GameObject> content;
    // Scroll along x.
    bool horizontal = false;
    // Scroll along y.
    bool vertical = true;
    // Behaviour at the ends.
    Movement movementType = Movement::Elastic;
    // Time in seconds the content takes to spring back past an end.
    float elasticity = 0.1f;
    // Keep moving after release.
    bool inertia = true;
    // Fraction of speed kept after one second of gliding.
    float decelerationRate = 0.135f;

    // Raised when a drag starts.
    Event<> onBeginDrag;
    // Raised when a drag ends, with the release velocity in local units per second.
    Event<Vec2> onEndDrag;
    // Raised when the pointer goes down on the view.
    Event<> onPointerDown;
    // Raised when the content moves, with the normalized position.
    Event<Vec2> onValueChanged;

    // Normalized position (x: 0 left .. 1 right; y: 0 bottom .. 1 top).
    Vec2 normalizedPosition() const;
    // Moves the content to a normalized position at once.
    void SetNormalizedPosition(Vec2 p);
    // Horizontal normalized position.
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    // Sets the horizontal normalized position.
    void SetHorizontalNormalizedPosition(float x);
    // Vertical normalized position.
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    // Sets the vertical normalized position.
    void SetVerticalNormalizedPosition(float y);
    // Current velocity of the content, in local units per second.
    Vec2 velocity() const { return velocity_; }
    // Sets the velocity (a fling).
    void SetVelocity(Vec2 v) { velocity_ = v; }
    // Stops any gliding at once.
    void StopMovement() { velocity_ = {}; }
    // True while the pointer drags the view.
    bool dragging() const { return dragging_; }
    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;
    // The viewport's rectangle in its local space.
    Rect ViewBounds() const;

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

    // True while the content moves by itself (inertia or the spring back of an elastic end).
    bool NeedsFrames() const override;

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    Vec2 LocalPointer(Vec2 world) const;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine
