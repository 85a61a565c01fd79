/*
 * Moves a content object inside a viewport, either under a drag or by itself. Drag callbacks place
 * the content from the point where the press began, while LateUpdate glides or springs it once the
 * drag is over, and also samples its speed during the drag so that a release has a velocity to
 * carry on with. Both paths ask Offset how far the content lies outside its limits, and all moves
 * go through SetContentPosition, which honours the locked axes and raises the change event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {
// How far content follows a pointer that drags it past an end: less and less, never more than
// the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // Also keeps the division below from meeting zero. For a view of 200, a pull of 100 past the
    // end gives (1 - 1 / 1.275) * 200, about 43.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as used for the elastic pull-back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Close to exp(-x) but cheaper: x = 1 gives 1 / 2.715, about 0.368.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Do not overshoot.
    if ((target - current > 0) == (out > target)) {
        // Landing exactly on the target also makes the velocity below zero, so the spring does not
        // carry on through it. The division needs a non-zero dt, which LateUpdate ensures.
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

Rect ScrollView::ViewBounds() const {
    return Rect::FromSizePivot(gameObject()->size(), gameObject()->pivot());
}

Rect ScrollView::ContentBounds() const {
    GameObject* c = content.Get();
    if (!c) return ViewBounds();
    Rect r = Rect::FromSizePivot(c->size(), c->pivot());
    Vec2 s = c->localScale();
    Vec2 p = c->localPosition();
    // A negative scale swaps the corners, so the minimum and maximum are sorted out again below.
    Vec2 a = p + r.min.Scaled(s), b = p + r.max.Scaled(s);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// The shift that would bring content moved by delta back inside its limits.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 off;
    if (movementType == Movement::Unrestricted) return off;
    Rect v = ViewBounds();
    Rect c = ContentBounds();
    // Only this copy of the bounds moves, which lets callers test a position before committing to
    // it.
    c.min += delta;
    c.max += delta;
    if (horizontal) {
        if (c.min.x > v.min.x) {
            // With a view from 0 to 100 and content from 20 to 300, the gap of 20 at the left
            // gives -20.
            off.x = v.min.x - c.min.x;
        } else if (c.max.x < v.max.x) {
            off.x = v.max.x - c.max.x;
        }
        // Content narrower than the view rests at its left edge.
        if (c.Width() <= v.Width()) off.x = v.min.x - c.min.x;
    }
    if (vertical) {
        if (c.max.y < v.max.y) {
            off.y = v.max.y - c.max.y;
        } else if (c.min.y > v.min.y) {
            off.y = v.min.y - c.min.y;
        }
        // Content shorter than the view rests at its top edge.
        if (c.Height() <= v.Height()) off.y = v.max.y - c.max.y;
    }
    // Rounding leaves content a hair off its limit; that is at the limit.
    if (std::fabs(off.x) < 0.01f) off.x = 0;
    if (std::fabs(off.y) < 0.01f) off.y = 0;
    return off;
}

Vec2 ScrollView::LocalPointer(Vec2 world) const {
    return gameObject()->InverseTransformPoint(world);
}

void ScrollView::SetContentPosition(Vec2 p) {
    GameObject* c = content.Get();
    if (!c) return;
    Vec2 cur = c->localPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    // Leaving here when nothing moved keeps listeners from hearing about changes that did not
    // happen.
    if (p == cur) return;
    c->SetLocalPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::Awake() {
    PointerHandler::Awake();
    if (!gameObject()->GetComponent<RectMask>()) gameObject()->AddComponent<RectMask>();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    // A press catches gliding content, even when no drag follows.
    velocity_ = {};
    onPointerDown.Invoke();
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    // Without content dragging_ stays false, so the later drag and end events are ignored too.
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    // From where the press went down, so the content stays under the finger.
    pointerStart_ = LocalPointer(e.pressWorld);
    contentStart_ = content->localPosition();
    onBeginDrag.Invoke();
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag rather than from the last event, so resistance is worked
    // out afresh from the whole pull and does not pile up.
    Vec2 delta = LocalPointer(e.world) - pointerStart_;
    Vec2 pos = contentStart_ + delta;
    // Offset expects a shift from where the content is now, hence the subtraction.
    Vec2 off = Offset(pos - content->localPosition());
    pos += off;
    if (movementType == Movement::Elastic) {
        Rect v = ViewBounds();
        // The position is at its limit by now and off points back inside, so subtracting lets the
        // content stick out again by the softened amount.
        if (off.x != 0) pos.x -= RubberDelta(off.x, v.Width());
        if (off.y != 0) pos.y -= RubberDelta(off.y, v.Height());
    }
    SetContentPosition(pos);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!dragging_) return;
    // Cleared before the event, so listeners already see the drag as over; velocity_ is kept for
    // the glide.
    dragging_ = false;
    onEndDrag.Invoke(velocity_);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Forgetting the sample keeps a move made while disabled from being read as drag speed later.
    hasPrev_ = false;
}

void ScrollView::LateUpdate() {
    GameObject* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    // The steps below divide by dt.
    if (dt <= 0) return;
    Vec2 pos = c->localPosition();
    Vec2 off = Offset({});
    if (!dragging_ && (off.x != 0 || off.y != 0 || velocity_.x != 0 || velocity_.y != 0)) {
        for (int axis = 0; axis < 2; ++axis) {
            bool on = axis == 0 ? horizontal : vertical;
            float& p = axis == 0 ? pos.x : pos.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            float o = axis == 0 ? off.x : off.y;
            if (!on) {
                v = 0;
                continue;
            }
            // The spring takes over the velocity of the glide, so content that runs past an end
            // slows and turns back without a jolt.
            if (movementType == Movement::Elastic && o != 0) {
                float target = p + o;
                p = SmoothDamp(p, target, v, elasticity, dt);
                // The last fraction of a pixel snaps, so the spring ends.
                if (std::fabs(target - p) < 0.5f) {
                    p = target;
                    v = 0;
                }
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a speed of 1000 falls to about 367 after half a second and 135 after a
                // full one, however many frames that takes.
                v *= std::pow(decelerationRate, dt);
                // Exponential decay would never reach zero by itself, and NeedsFrames would go on
                // reporting true.
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == Movement::Clamped) {
            // Tests the position after the glide step, so the content stops at its end within the
            // same frame.
            Vec2 o2 = Offset(pos - c->localPosition());
            if (o2.x != 0) velocity_.x = 0;
            if (o2.y != 0) velocity_.y = 0;
            pos += o2;
        }
        SetContentPosition(pos);
    }
    if (dragging_) {
        // Release speed: the content's recent movement, smoothed over a few frames.
        Vec2 now = c->localPosition();
        if (hasPrev_) {
            Vec2 v = (now - prevPosition_) / dt;
            // The weight grows with the frame time: about 0.17 at 60 frames a second, and 1 from a
            // tenth of a second on, where the new sample replaces the old speed.
            velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
        }
    }
    // Sampled outside drags as well, so the first frame of a drag has something to compare with.
    prevPosition_ = c->localPosition();
    hasPrev_ = true;
}

Vec2 ScrollView::normalizedPosition() const {
    Rect v = ViewBounds();
    Rect c = ContentBounds();
    Vec2 out;
    float hx = c.Width() - v.Width();
    float hy = c.Height() - v.Height();
    // With a view from 0 to 100 and content from -50 to 250, hx is 200 and the result 0.25.
    // Content that fits reports 0 here and 1 below, matching its rest at the left and top edges.
    out.x = hx > 0 ? (v.min.x - c.min.x) / hx : 0;
    out.y = hy > 0 ? (v.min.y - c.min.y) / hy : 1;
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    GameObject* c = content.Get();
    if (!c) return;
    Rect v = ViewBounds();
    Rect b = ContentBounds();
    Vec2 pos = c->localPosition();
    float hx = b.Width() - v.Width();
    float hy = b.Height() - v.Height();
    // Wanted left edge minus present left edge. For p.x = 0.25, hx = 200 and a view starting at 0,
    // the wanted edge is -50.
    if (horizontal) pos.x += (v.min.x - p.x * std::max(0.0f, hx)) - b.min.x;

    if (vertical) {
        pos.y += hy > 0 ? (v.min.y - p.y * hy) - b.min.y : v.max.y - b.max.y;
    }
    SetContentPosition(pos);
    velocity_ = {};
}

void ScrollView::SetHorizontalNormalizedPosition(float x) {
    // The other axis is read back and passed along, so it stays where it is.
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

bool ScrollView::NeedsFrames() const {
    if (dragging_ || !content.Get()) return false;
    Vec2 off = Offset({});
    return off.x != 0 || off.y != 0 || velocity_.x != 0 || velocity_.y != 0;
}

}  // namespace engine
