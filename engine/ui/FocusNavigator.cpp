#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
struct State {
    bool shown = false;
    Ref<Button> focused;
    // The buttons dialogs covered, the first the screen's: each is given the focus back when
    // it can be reached again, the last covered first.
    std::vector<Ref<Button>> covered;
    // Per screen (scene name), the path of the screen's button that had the focus last.
    std::map<std::string, std::string> remembered;
    // The button whose path was remembered last, so a path is made only when the focus moves.
    Ref<Button> rememberedButton;
    // The scene seen last, and whether the screen's remembered button is still to be looked up.
    const Scene* scene = nullptr;
    bool lookUp = false;
};

State& S() {
    static State* s = new State;
    return *s;
}

// Centres within this height (world units, 24 canvas pixels) count as one row.
constexpr float ROW_TOLERANCE = 0.24f;

Vec2 Center(const Button* b) {
    const GameObject* o = b->gameObject();
    return o->TransformPoint(Rect::FromSizePivot(o->size(), o->pivot()).Center());
}

bool Reachable(Button* b) {
    if (!b || b->IsDestroyed() || !b->isActiveAndEnabled() || !b->IsInteractable()) return false;
    Vec2 c = Center(b);
    Vec2 canvas = Camera::WorldToCanvas(c);
    if (canvas.x < 0 || canvas.y < 0 || canvas.x > Camera::CanvasWidth() ||
        canvas.y > Camera::CanvasHeight()) {
        return false;
    }
    return UiSystem::ClickHandlerAt(c) == b;
}

bool Contains(const std::vector<Button*>& order, const Button* b) {
    return std::find(order.begin(), order.end(), b) != order.end();
}

// The button's rectangle in world space (axis-aligned around its corners).
Rect WorldBox(const Button* b) {
    const GameObject* o = b->gameObject();
    Rect r = Rect::FromSizePivot(o->size(), o->pivot());
    Rect box{o->TransformPoint(r.min), o->TransformPoint(r.min)};
    for (Vec2 p : {r.max, Vec2{r.min.x, r.max.y}, Vec2{r.max.x, r.min.y}}) {
        Vec2 w = o->TransformPoint(p);
        box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y)};
        box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y)};
    }
    return box;
}

// The nearest button from `from` in a direction. A button straight ahead (overlapping it
// across the direction) wins over any off to the side, the nearest of them first; with none
// ahead, the cost is the distance along plus twice the gap across. So in cards set two by two
// Right goes to the card beside, not to a small button on the card below that is nearer.
Button* Nearest(const std::vector<Button*>& order, Button* from, Vec2 dir) {
    Vec2 c = Center(from);
    Rect fb = WorldBox(from);
    Button* best = nullptr;
    bool bestAhead = false;
    float bestCost = std::numeric_limits<float>::max();
    for (Button* b : order) {
        if (b == from) continue;
        Vec2 d = Center(b) - c;
        float along = d.x * dir.x + d.y * dir.y;
        if (along <= 0.01f) continue;
        Rect bb = WorldBox(b);
        float across = dir.x != 0 ? std::max({0.0f, bb.min.y - fb.max.y, fb.min.y - bb.max.y})
                                  : std::max({0.0f, bb.min.x - fb.max.x, fb.min.x - bb.max.x});
        const bool ahead = across <= 0;
        if (bestAhead && !ahead) continue;
        float cost = along + 2 * across;
        if ((ahead && !bestAhead) || cost < bestCost) {
            bestCost = cost;
            best = b;
            bestAhead = ahead;
        }
    }
    return best;
}

// Scrolls the nearest scroll view around a newly focused button so the button sits in the
// middle of the viewport (as far as the content goes): the rows beyond it come into view and
// into the focus order, so the keys walk a whole list.
void ScrollIntoView(Button* b) {
    ScrollView* view = nullptr;
    for (GameObject* o = b->gameObject()->parent(); o && !view; o = o->parent()) {
        view = o->GetComponent<ScrollView>();
    }
    if (!view || !view->isActiveAndEnabled() || !view->content) return;
    Vec2 p = view->gameObject()->InverseTransformPoint(Center(b));
    Rect content = view->ContentBounds(), port = view->ViewBounds();
    Vec2 n = view->normalizedPosition();
    auto along = [](float center, float cmin, float csize, float vmin, float vsize, float now) {
        if (csize <= vsize) return now;
        float newMin = cmin + (vmin + vsize * 0.5f - center);
        return std::clamp((vmin - newMin) / (csize - vsize), 0.0f, 1.0f);
    };
    if (view->horizontal) {
        n.x = along(p.x, content.min.x, content.Width(), port.min.x, port.Width(), n.x);
    }
    if (view->vertical) {
        n.y = along(p.y, content.min.y, content.Height(), port.min.y, port.Height(), n.y);
    }
    view->StopMovement();
    view->SetNormalizedPosition(n);
}

// The root object above o.
const GameObject* RootOf(const GameObject* o) {
    while (o->parent()) o = o->parent();
    return o;
}

// Where an object sits in its scene: each step's name and its place among the siblings of
// that name, from the root down. The same screen built again gives the same path.
std::string PathOf(const GameObject* o) {
    std::string path;
    for (; o; o = o->parent()) {
        std::vector<GameObject*> siblings;
        if (const GameObject* parent = o->parent()) {
            for (int i = 0; i < parent->childCount(); ++i) siblings.push_back(parent->GetChild(i));
        } else if (Scene* sc =
                       o->survivesLoads() ? Engine::PersistentScene() : Engine::ActiveScene()) {
            siblings = sc->Roots();
        }
        int ordinal = 0;
        for (const GameObject* sibling : siblings) {
            if (sibling == o) break;
            if (sibling->name() == o->name()) ++ordinal;
        }
        path.insert(0, "/" + o->name() + "#" + std::to_string(ordinal));
    }
    return path;
}

// The screen's button at a remembered path, or null when the screen has none there now.
Button* FindRemembered(const std::string& scene) {
    State& s = S();
    auto it = s.remembered.find(scene);
    Scene* active = Engine::ActiveScene();
    if (it == s.remembered.end() || !active) return nullptr;
    for (GameObject* root : active->Roots()) {
        for (Button* b : root->GetComponentsInChildren<Button>()) {
            if (!b->IsDestroyed() && PathOf(b->gameObject()) == it->second) return b;
        }
    }
    return nullptr;
}

// Keeps the path of the screen's focused button (not a dialog's over it, not one of the
// persistent layer) for the screen's next visit.
void Remember() {
    State& s = S();
    Button* f = s.focused.Get();
    if (!f || !s.covered.empty() || f == s.rememberedButton.Get()) return;
    if (RootOf(f->gameObject())->survivesLoads()) return;
    s.rememberedButton = f;
    s.remembered[Engine::ActiveSceneName()] = PathOf(f->gameObject());
}

// Chooses the focus when the focused button can no longer be pressed: the covered button a
// closed dialog gives back, else (a screen come back to) the screen's remembered button, else
// the first. A button covered by what now shows is kept for later.
void Refocus(const std::vector<Button*>& order) {
    State& s = S();
    Button* was = s.focused.Get();
    std::erase_if(s.covered, [](const Ref<Button>& b) { return !b || b->IsDestroyed(); });
    for (size_t i = s.covered.size(); i-- > 0;) {
        if (Contains(order, s.covered[i].Get())) {
            s.focused = s.covered[i];
            s.covered.resize(i);
            return;
        }
    }
    if (was && !was->IsDestroyed() &&
        std::find(s.covered.begin(), s.covered.end(), Ref<Button>(was)) == s.covered.end()) {
        s.covered.push_back(was);
    }
    s.focused = order.empty() ? nullptr : order.front();
    if (!s.lookUp || order.empty()) return;
    s.lookUp = false;
    if (Button* back = FindRemembered(Engine::ActiveSceneName())) {
        if (Contains(order, back)) {
            s.focused = back;
        } else {
            // Under something the screen opened on entry: it has the focus once that closes.
            s.covered.insert(s.covered.begin(), back);
        }
    }
}

void Press(Input::Key key) {
    Input::TakeKey(key);
    if (Button* b = S().focused.Get()) b->Click();
}
}  // namespace

std::vector<Button*> FocusNavigator::Order() {
    std::vector<Button*> all;
    for (Scene* sc : {Engine::ActiveScene(), Engine::PersistentScene()}) {
        for (GameObject* root : sc->Roots()) {
            for (Button* b : root->GetComponentsInChildren<Button>()) {
                if (Reachable(b)) all.push_back(b);
            }
        }
    }
    // Rows from the top (world y grows upwards), then left to right within a row.
    std::stable_sort(all.begin(), all.end(),
                     [](Button* a, Button* b) { return Center(a).y > Center(b).y; });
    size_t start = 0;
    for (size_t i = 1; i <= all.size(); ++i) {
        if (i == all.size() || Center(all[i - 1]).y - Center(all[i]).y > ROW_TOLERANCE) {
            std::stable_sort(all.begin() + static_cast<long>(start),
                             all.begin() + static_cast<long>(i),
                             [](Button* a, Button* b) { return Center(a).x < Center(b).x; });
            start = i;
        }
    }
    return all;
}

Button* FocusNavigator::Focused() {
    return S().shown ? S().focused.Get() : nullptr;
}

void FocusNavigator::Reset() {
    S() = State{};
}

void FocusNavigator::Update() {
    State& s = S();
    if (const Scene* active = Engine::ActiveScene(); active != s.scene) {
        s.scene = active;
        s.lookUp = true;
    }
    if (Input::PointerDown() || !Input::TypedLetters().empty()) {
        s.shown = false;
        s.focused = nullptr;
        s.covered.clear();
        s.rememberedButton = nullptr;
        s.lookUp = true;
        return;
    }
    using K = Input::Key;
    bool tab = Input::KeyDown(K::Tab), backTab = Input::KeyDown(K::BackTab);
    bool up = Input::KeyDown(K::Up), down = Input::KeyDown(K::Down);
    bool left = Input::KeyDown(K::Left), right = Input::KeyDown(K::Right);
    bool moved = tab || backTab || up || down || left || right;
    if (!s.shown && !moved) return;

    std::vector<Button*> order = Order();
    // A dialog opened over the focus takes it; when it goes, the covered button has it again.
    if (!Contains(order, s.focused.Get())) {
        const bool fresh = !s.shown && !s.focused;
        Refocus(order);
        // The key that brought the focus back only shows it.
        if (!s.shown) {
            s.shown = s.focused.Get() != nullptr;
            if (backTab && fresh && !order.empty() && s.focused.Get() == order.front()) {
                s.focused = order.back();
            }
            for (K k : {K::Tab, K::BackTab, K::Up, K::Down, K::Left, K::Right}) Input::TakeKey(k);
            Remember();
            return;
        }
        Remember();
    }
    s.shown = true;
    if (order.empty()) return;

    Button* f = s.focused.Get();
    auto at = std::find(order.begin(), order.end(), f) - order.begin();
    auto n = static_cast<long>(order.size());
    if (tab) f = order[static_cast<size_t>((at + 1) % n)];
    if (backTab) f = order[static_cast<size_t>((at + n - 1) % n)];
    Vec2 dir = up ? Vec2{0, 1} : down ? Vec2{0, -1} : left ? Vec2{-1, 0} : Vec2{1, 0};
    if (up || down || left || right) {
        if (Button* b = Nearest(order, f, dir)) f = b;
    }
    if (f != s.focused.Get()) ScrollIntoView(f);
    s.focused = f;
    Remember();
    for (K k : {K::Tab, K::BackTab, K::Up, K::Down, K::Left, K::Right}) Input::TakeKey(k);
    if (Input::KeyDown(K::Enter)) {
        Press(K::Enter);
    } else if (Input::KeyDown(K::Space)) {
        Press(K::Space);
    }
}

}  // namespace engine
