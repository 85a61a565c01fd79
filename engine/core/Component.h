#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class GameObject;

// A behaviour attached to a scene object. The engine calls its lifecycle steps:
//  - Awake: once, when the component comes to life on an active object (or when its object
//    first becomes active);
//  - OnEnable / OnDisable: whenever it becomes active and enabled, or stops being so;
//  - Start: once, before its first Update;
//  - Update, then LateUpdate: every frame while it and its object are active;
//  - OnDestroy: once, at the end of the frame in which it (or its object) was destroyed;
//  - OnApplicationPause: when the application is paused or resumed.
// A component owns its waiting routines (stopped when it is disabled or destroyed) and its
// delayed calls (dropped when it is destroyed).
class Component {
  public:
    virtual ~Component();

    // The object this component is attached to.
    GameObject* gameObject() const { return gameObject_; }
    // The component's own enabled flag.
    bool enabled() const { return enabled_; }
    // Sets the enabled flag, calling OnEnable or OnDisable as needed.
    void SetEnabled(bool enabled);
    // True when enabled and the object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    // True once destruction has been asked for (it is applied at the end of the frame).
    bool IsDestroyed() const { return destroyed_; }

    // Starts a waiting routine; its first step runs at once.
    void StartRoutine(Routine routine);
    // Stops every routine of this component.
    void StopAllRoutines();
    // Number of routines still running.
    size_t RunningRoutines() const;

    // Calls fn after delay seconds of game time (or real time when unscaled). A delay of 0 runs on
    // the next frame, never in the same call. The name lets the call be asked for or cancelled.
    void Invoke(const std::string& name, float delay, std::function<void()> fn,
                bool unscaled = false);
    // Cancels the pending delayed calls with this name.
    void CancelInvoke(const std::string& name);
    // Cancels every pending delayed call of this component.
    void CancelInvoke();
    // True while a delayed call with this name is pending.
    bool IsInvoking(const std::string& name) const;

    // True while the component changes what is drawn every frame on its own (an animation in
    // progress); the window keeps running frames while any component says so.
    virtual bool NeedsFrames() const { return false; }

    // The token whose expiry tells weak references that this component is gone.
    std::shared_ptr<const void> LifeToken() const { return life_; }

  protected:
    Component() = default;

    // Lifecycle steps; see the class comment.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class Engine;

    struct Delayed {
        std::string name;
        double due;
        long frame;
        bool unscaled;
        std::function<void()> fn;
        bool cancelled = false;
    };

    void CallAwakeAndEnable();
    void CallDisable();
    void StepRoutines(Routine::Phase phase);
    void RunDueInvokes();
    // Real seconds until this component has work without input (see Engine::NextWake).
    double WakeIn() const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
    bool stepping_ = false;
    size_t stopCount_ = 0;
    std::vector<std::unique_ptr<Routine>> routines_;
    std::vector<Delayed> delayed_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace engine
