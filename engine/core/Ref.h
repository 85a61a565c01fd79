#pragma once

#include <memory>

namespace engine {

// A weak reference to an engine object (a scene object or a component). It reads as null once
// the object has been destroyed, so callbacks that outlive their object stop silently.
template <typename T>
class Ref {
  public:
    Ref() = default;
    // A reference to obj; obj must expose LifeToken().
    Ref(T* obj) : ptr_(obj) {  // NOLINT: implicit by design, like a pointer
        if (obj) token_ = obj->LifeToken();
    }
    // The object, or null once it has been destroyed.
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    // True while the object lives.
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
