#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class Scene;

// A node of the scene tree: name, tag, active flag, parent and ordered children, a local
// transform (position, rotation about z in degrees, scale), a rectangle size and pivot for
// user-interface nodes, a group alpha multiplied down the subtree, and its components.
//
// Objects are owned by their parent (or their scene, for roots) and are only ever freed at the
// end of a frame, so a pointer taken during a frame stays valid for the rest of that frame.
// Keep a Ref<GameObject> across frames.
class GameObject {
  public:
    // Creates an object under parent, or as a root of the active scene when parent is null.
    static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
    // Marks an object (and its subtree) for destruction at the end of the frame.
    static void Destroy(GameObject* obj);
    // Marks a component for destruction at the end of the frame.
    static void Destroy(Component* component);
    // The first active object with this tag, or null.
    static GameObject* FindWithTag(const std::string& tag);
    // Every active object with this tag, in tree order.
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    // The first active object with this name anywhere in the loaded scenes, or null.
    static GameObject* Find(const std::string& name);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Name of the object.
    const std::string& name() const { return name_; }
    // Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    // Tag used by FindWithTag.
    const std::string& tag() const { return tag_; }
    // Sets the tag.
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    // True when this object and all its ancestors are active (and it is not destroyed).
    bool activeInHierarchy() const;
    // Sets the own active flag, running the enable or disable steps of the affected components.
    void SetActive(bool active);
    // True once destruction has been asked for, for this object or an ancestor.
    bool IsDestroyed() const;

    // The parent, or null for a root.
    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (null: a root of its scene). With worldPositionStays,
    // the world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Number of children.
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at index i (0-based), or null.
    GameObject* GetChild(int i) const;
    // A direct child by name, or a path of names separated by "/"; null when absent.
    GameObject* FindChild(const std::string& path) const;
    // Position among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    // Moves the object to the given position among its siblings (clamped).
    void SetSiblingIndex(int index);
    // Moves the object to the end of its siblings (drawn last).
    void SetAsLastSibling();
    // Moves the object to the start of its siblings (drawn first).
    void SetAsFirstSibling();
    // True when this object is obj or lies below it.
    bool IsChildOf(const GameObject* obj) const;

    // Position relative to the parent.
    Vec2 localPosition() const { return localPosition_; }
    // Sets the position relative to the parent.
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    // Rotation about z relative to the parent, in degrees (counter-clockwise).
    float localRotation() const { return localRotation_; }
    // Sets the local rotation in degrees.
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    // Scale relative to the parent.
    Vec2 localScale() const { return localScale_; }
    // Sets the local scale.
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    // Sets a uniform local scale.
    void SetLocalScale(float s) { localScale_ = {s, s}; }
    // Position in world space.
    Vec2 position() const;
    // Moves the object to a world position.
    void SetPosition(Vec2 world);
    // Rotation about z in world space, in degrees.
    float rotation() const;
    // Sets the world rotation in degrees.
    void SetRotation(float degrees);
    // Scale in world space (product of the scales up the tree).
    Vec2 lossyScale() const;
    // Maps a point from this object's local space to world space.
    Vec2 TransformPoint(Vec2 local) const;
    // Maps a world point into this object's local space.
    Vec2 InverseTransformPoint(Vec2 world) const;

    // Size of the object's rectangle in local units (user-interface nodes).
    Vec2 size() const { return size_; }
    // Sets the rectangle size.
    void SetSize(Vec2 s) { size_ = s; }
    // Pivot of the rectangle, (0,0) bottom-left to (1,1) top-right; (0.5,0.5) by default.
    Vec2 pivot() const { return pivot_; }
    // Sets the pivot.
    void SetPivot(Vec2 p) { pivot_ = p; }
    // Alpha of this object's group, multiplied down the subtree when drawn.
    float alpha() const { return alpha_; }
    // Sets the group alpha.
    void SetAlpha(float a) { alpha_ = a; }
    // The product of the group alphas from the root down to this object.
    float worldAlpha() const;

    // Keeps this root object (moved to the root first) alive across scene loads.
    void DontDestroyOnLoad();
    // True when the object survives scene loads.
    bool survivesLoads() const;

    // Adds a component of type T built from args; its Awake and OnEnable run at once when the
    // object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // The first live component of type T on this object, or null.
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // The first live component of type T on this object or below it (tree order).
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Every live component of type T on this object and below it (tree order).
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The first live component of type T on this object or an ancestor.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every component attached (including those marked for destruction).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The token whose expiry tells weak references that this object is gone.
    std::shared_ptr<const void> LifeToken() const { return life_; }

  private:
    friend class Engine;
    friend class Scene;

    explicit GameObject(std::string name);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_) {
            if (c->IsDestroyed()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> c);
    void PropagateActivation(bool nowActive, bool root = true);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void SetSceneInSubtree(Scene* scene);

    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    float alpha_ = 1;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace engine
