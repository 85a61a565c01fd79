/*
 * Keeps the tree of scene objects. A node is owned by its parent's child list, or by its scene's
 * root list when it has no parent; parent_ and scene_ are plain back pointers that must agree with
 * the list holding it. Moves take the node out with Detach and put it into another list. World
 * transforms, alpha and the effective active state are not cached but worked out by walking up the
 * parents. When that active state changes, PropagateActivation carries it down to the components.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<GameObject> obj(new GameObject(name));
    GameObject* raw = obj.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(obj));
    } else {
        Scene* scene = Engine::ActiveScene();
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(obj));
    }
    return raw;
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->destroyed_) return;
    obj->destroyed_ = true;
    Engine::QueueDestroy(obj);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    Engine::QueueDestroy(component);
}

namespace {
// An inactive object returns true, which skips its subtree but lets the walk go on to its
// siblings. False means visit asked to stop, and each level passes it up.
bool WalkOne(GameObject* o, const std::function<bool(GameObject*)>& visit) {
    if (!o->activeInHierarchy()) return true;
    if (!visit(o)) return false;
    for (int i = 0; i < o->childCount(); ++i) {
        if (!WalkOne(o->GetChild(i), visit)) return false;
    }
    return true;
}

// Visits active objects of every loaded scene in tree order until visit returns false.
void WalkLoaded(const std::function<bool(GameObject*)>& visit) {
    // The active scene comes first, so Find and FindWithTag prefer its objects to persistent ones.
    for (Scene* s : {Engine::ActiveScene(), Engine::PersistentScene()}) {
        for (GameObject* r : s->Roots()) {
            if (!WalkOne(r, visit)) return;
        }
    }
}
}  // namespace

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject* o) {
        if (o->tag_ == tag) {
            found = o;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    WalkLoaded([&](GameObject* o) {
        if (o->tag_ == tag) out.push_back(o);
        return true;
    });
    return out;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject* o) {
        if (o->name_ == name) {
            found = o;
            return false;
        }
        return true;
    });
    return found;
}

// Destroy marks just the object it is given, so descendants learn of it by looking up through
// their ancestors.
bool GameObject::IsDestroyed() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o->destroyed_) return true;
    }
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->destroyed_) return false;
    }
    return true;
}

// Compares the effective state before and after the flag changes: under an inactive parent the
// flag is stored but no component step runs.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive, bool root) {
    // Below the object that changed, only the parts whose own flags are on change state.
    if (!root && !activeSelf_) return;
    // Indexed because a component step may attach another component, and a reallocation would
    // invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            c->CallAwakeAndEnable();
        } else {
            c->CallDisable();
        }
        if (nowActive != activeInHierarchy()) return;  // a step changed the state again
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->PropagateActivation(nowActive, false);
    }
}

// The component is stored and knows its object before it wakes, so its own start-up code can use
// both. On an inactive object the wake-up waits for PropagateActivation.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    Engine::Register(raw);
    if (activeInHierarchy()) raw->CallAwakeAndEnable();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// Siblings picks the list from parent_ and scene_, so call this before changing either. The object
// must be in that list, and the caller must keep the returned pointer, or the object is freed.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& list = Siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[i].get();
}

// Takes the first live match for each name and does not go back to try another. For "a/b", the
// first pass reads "a" and sets start to 2; the second finds no slash, reads "b" and ends the
// loop.
GameObject* GameObject::FindChild(const std::string& path) const {
    const GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const GameObject* next = nullptr;
        for (auto& c : at->children_) {
            if (c->name_ == part && !c->destroyed_) {
                next = c.get();
                break;
            }
        }
        at = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

int GameObject::GetSiblingIndex() const {
    auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& list = Siblings();
    // The object is already out of the list, so the index counts the others: with four siblings,
    // index 10 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool GameObject::IsChildOf(const GameObject* obj) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == obj) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // These values must be read while the old parent is still linked, since they are computed
    // through it.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    bool was = activeInHierarchy();

    auto self = Detach();
    parent_ = parent;
    if (parent) {
        scene_ = parent->scene_;
        parent->children_.push_back(std::move(self));
    } else {
        if (!scene_) scene_ = Engine::ActiveScene();
        scene_->roots_.push_back(std::move(self));
    }
    // Descendants follow their new scene.
    SetSceneInSubtree(scene_);

    if (worldPositionStays) {
        Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
        // Divides out the new parent's scale: world scale 2 under a parent of scale 4 gives local
        // 0.5. A zero parent scale cannot be divided out, so the world value is stored instead.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

// Scales, rotates, then translates, and repeats this in each ancestor. With position (10,0), scale
// (3,3) and no rotation, (1,2) becomes (13,6).
Vec2 GameObject::TransformPoint(Vec2 local) const {
    Vec2 p = localPosition_ + local.Scaled(localScale_).Rotated(localRotation_);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse, outermost ancestor first: (13,6) becomes (3,6), then (1,2). An
// axis with zero scale yields 0 rather than a division by zero.
Vec2 GameObject::InverseTransformPoint(Vec2 world) const {
    Vec2 q = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec2 r = (q - localPosition_).Rotated(-localRotation_);
    return {localScale_.x != 0 ? r.x / localScale_.x : 0,
            localScale_.y != 0 ? r.y / localScale_.y : 0};
}

// The local position is already in the parent's space, so the object's own rotation and scale play
// no part.
Vec2 GameObject::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec2 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float GameObject::rotation() const {
    return localRotation_ + (parent_ ? parent_->rotation() : 0.0f);
}

void GameObject::SetRotation(float degrees) {
    localRotation_ = degrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec2 GameObject::lossyScale() const {
    Vec2 s = localScale_;
    return parent_ ? s.Scaled(parent_->lossyScale()) : s;
}

float GameObject::worldAlpha() const {
    return alpha_ * (parent_ ? parent_->worldAlpha() : 1.0f);
}

void GameObject::DontDestroyOnLoad() {
    if (parent_) SetParent(nullptr, true);
    if (scene_ == Engine::PersistentScene()) return;
    // Detach must come before the scene change, because a root's list is found through scene_.
    auto self = Detach();
    SetSceneInSubtree(Engine::PersistentScene());
    scene_->roots_.push_back(std::move(self));
}

void GameObject::SetSceneInSubtree(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneInSubtree(scene);
}

bool GameObject::survivesLoads() const {
    return scene_ == Engine::PersistentScene();
}

}  // namespace engine
