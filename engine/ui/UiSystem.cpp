/*
 * Turns the primary pointer into presses, clicks and drags, and keeps rectangles and grids laid
 * out. Two engine hooks drive it: one runs Dispatch before updates, the other ApplyLayout at the
 * end of the frame. Dispatch lays out first so that Raycast tests current rectangles, then walks
 * up from the hit object to find one handler for clicks and one for drags. Both are kept in a
 * single shared State from press to release, so later movement goes to them whatever lies under
 * the pointer.
 */
#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/ControlMirror.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {
struct State {
    int beforeHook = 0;
    int endHook = 0;
    bool installed = false;
    float dragThreshold = 0.08f;
    // The press in progress.
    bool pressing = false;
    bool dragging = false;
    // Cleared once the press turns into a drag, so the release no longer counts as a click.
    bool clickable = false;
    // May be the same handler as drag; when it differs, it is dropped as soon as a drag begins.
    Ref<PointerHandler> press;
    Ref<PointerHandler> drag;
    Ref<GameObject> hit;
    Vec2 pressWorld;
    Vec2 lastWorld;
};

State& S() {
    static State s;
    return s;
}

// Climbs from the object itself to the root; on one object the earliest matching component wins.
// The predicate is asked last, only of handlers that are active and not destroyed.
template <typename Pred>
PointerHandler* NearestHandler(GameObject* from, Pred pred) {
    for (GameObject* o = from; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && !h->IsDestroyed() && h->isActiveAndEnabled() && pred(h)) return h;
        }
    }
    return nullptr;
}

PointerHandler* ClickHandler(GameObject* hit) {
    return hit ? NearestHandler(hit, [](PointerHandler* h) { return h->HandlesClick(); }) : nullptr;
}

PointerHandler* DragHandler(GameObject* hit) {
    return hit ? NearestHandler(hit, [](PointerHandler* h) { return h->HandlesDrag(); }) : nullptr;
}

// An inactive or destroyed object ends the walk for its whole subtree. Parents are placed before
// children because a child's rectangle is computed from its parent's.
void LayoutWalk(GameObject* o) {
    if (!o->activeSelf() || o->IsDestroyed()) return;
    GameObject* p = o->parent();
    // Under an enabled GridLayout the parent's grid places this object, so its own RectLayout is
    // skipped and does not override the grid.
    bool driven = false;
    if (p) {
        auto* g = p->GetComponent<GridLayout>();
        driven = g && g->enabled();
    }
    if (!driven) {
        if (auto* r = o->GetComponent<RectLayout>(); r && r->enabled()) r->Apply();
    }
    if (auto* g = o->GetComponent<GridLayout>(); g && g->enabled()) g->Apply();
    for (int i = 0; i < o->childCount(); ++i) LayoutWalk(o->GetChild(i));
}
}  // namespace

void UiSystem::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    s.beforeHook = Engine::AddHook(Engine::Hook::BeforeUpdate, [] { Dispatch(); });
    s.endHook = Engine::AddHook(Engine::Hook::EndOfFrame, [] { ApplyLayout(); });
}

void UiSystem::Uninstall() {
    State& s = S();
    if (!s.installed) return;
    Engine::RemoveHook(s.beforeHook);
    Engine::RemoveHook(s.endHook);
    // The threshold is a setting rather than press state, so it survives the reset that clears
    // everything else.
    float threshold = s.dragThreshold;
    s = State{};
    FocusNavigator::Reset();
    s.dragThreshold = threshold;
}

bool UiSystem::Installed() {
    return S().installed;
}

void UiSystem::ApplyLayout() {
    // A canvas that changed shape lays its scene out again first.
    CanvasScaler::SyncAll();
    for (Scene* sc : {Engine::ActiveScene(), Engine::PersistentScene()}) {
        for (GameObject* r : sc->Roots()) LayoutWalk(r);
    }
}

GameObject* UiSystem::Raycast(Vec2 world) {
    static std::vector<Graphic*> order;
    static std::vector<RectMask*> masks;
    DrawOrder::Collect(order, &masks);
    // Runs from the last drawn graphic to the first. The test precedes the decrement, so three
    // entries visit 2, 1, 0 and an empty list visits none, without the unsigned index wrapping
    // into the body. masks[i] belongs to order[i] and may be null.
    for (size_t i = order.size(); i-- > 0;) {
        Graphic* g = order[i];
        if (!g->raycastTarget) continue;
        if (masks[i] && !masks[i]->Contains(world)) continue;
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        if (g->HitTest(world)) return g->gameObject();
    }
    return nullptr;
}

PointerHandler* UiSystem::ClickHandlerAt(Vec2 world) {
    return ClickHandler(Raycast(world));
}

bool UiSystem::IsPointerOverBlocking() {
    return Raycast(Input::PointerWorld()) != nullptr;
}

bool UiSystem::IsPressing() {
    // A press that hit no handler still sets pressing, so the handlers are checked too.
    return S().pressing && (S().press || S().drag);
}

PointerHandler* UiSystem::PressedHandler() {
    return S().pressing ? S().press.Get() : nullptr;
}

float UiSystem::DragThreshold() {
    return S().dragThreshold;
}

void UiSystem::SetDragThreshold(float worldUnits) {
    S().dragThreshold = worldUnits;
}

void UiSystem::CancelPress() {
    State& s = S();
    if (!s.pressing) return;
    // The drag ends where it is and the pressed button lets go without a click.
    if (PointerHandler* d = s.drag.Get(); d && s.dragging) d->OnEndDrag(PointerEvent{});
    // Handlers get a default event here: zero positions and a null hit, not the pointer's real
    // place.
    if (PointerHandler* p = s.press.Get()) p->OnPointerUp(PointerEvent{});
    // With this false, Dispatch ignores holding and release until the next pointer down.
    s.pressing = false;
    s.dragging = false;
    s.clickable = false;
    s.press = nullptr;
    s.drag = nullptr;
    s.hit = nullptr;
}

void UiSystem::Dispatch() {
    State& s = S();
    ApplyLayout();
    Vec2 world = Input::PointerWorld();
    auto event = [&](Vec2 delta) {
        PointerEvent e;
        e.world = world;
        e.pressWorld = s.pressWorld;
        e.delta = delta;
        e.hit = s.hit.Get();
        return e;
    };

    if (Input::PointerDown()) {
        GameObject* hit = Raycast(world);
        s.pressing = true;
        s.dragging = false;
        s.hit = hit;
        s.press = ClickHandler(hit);
        s.drag = DragHandler(hit);
        s.clickable = s.press.Get() != nullptr;
        s.pressWorld = world;
        s.lastWorld = world;
        PointerEvent e = event({});
        if (PointerHandler* p = s.press.Get()) p->OnPointerDown(e);
        if (PointerHandler* d = s.drag.Get(); d && d != s.press.Get()) d->OnPointerDown(e);
    }

    if (s.pressing && Input::PointerHeld()) {
        PointerHandler* d = s.drag.Get();
        // Distance is measured from the press point, not the last frame. With a threshold of 0.08,
        // moving 0 to 0.05 to 0.10 along x starts the drag on the second step, and the OnDrag that
        // follows carries a delta of 0.05, not 0.10.
        if (!s.dragging && d && Vec2::Distance(world, s.pressWorld) > s.dragThreshold) {
            s.dragging = true;
            s.clickable = false;
            // The press becomes a drag: the pressed button lets go.
            if (PointerHandler* p = s.press.Get(); p && p != d) {
                p->OnPointerUp(event({}));
                s.press = nullptr;
            }
            d->OnBeginDrag(event({}));
        }
        if (s.dragging && d && !(world == s.lastWorld)) {
            d->OnDrag(event(world - s.lastWorld));
        }
        s.lastWorld = world;
    }

    if (s.pressing && Input::PointerUp()) {
        PointerHandler* d = s.drag.Get();
        if (s.dragging && d) {
            // Delivers movement not yet reported before the drag ends; if the held branch ran this
            // frame, lastWorld already equals world and nothing is sent twice.
            if (!(world == s.lastWorld)) d->OnDrag(event(world - s.lastWorld));
            d->OnEndDrag(event({}));
        }
        PointerEvent e = event({});
        if (PointerHandler* p = s.press.Get()) {
            p->OnPointerUp(e);
            // A click needs the release to resolve to the same handler, so sliding off a button,
            // or something now covering it, cancels the click.
            if (s.clickable && ClickHandler(Raycast(world)) == p) p->OnPointerClick(e);
        }
        // A handler that took both roles has already had its OnPointerUp above.
        if (d && d != s.press.Get()) d->OnPointerUp(e);
        s.pressing = false;
        s.dragging = false;
        s.press = nullptr;
        s.drag = nullptr;
        s.hit = nullptr;
    }
    FocusNavigator::Update();
    ControlMirror::Update();
}

}  // namespace engine
