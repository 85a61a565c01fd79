/*
 * Turns changes of a component's state into paired lifecycle calls and runs its routines and
 * delayed calls when the engine's frame asks for them. Flags remember which calls were made, so
 * OnDisable follows only an earlier OnEnable. User code may stop routines or schedule calls while
 * these lists are being worked through, so removal is deferred or the work is first copied out.
 * WakeIn reads the same lists to tell how long the engine may sleep.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; CallAwakeAndEnable reads it when it is next
    // called.
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) {
        CallAwakeAndEnable();
    } else {
        CallDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::CallAwakeAndEnable() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Tested after Awake, which may itself have disabled or destroyed the component. The flag is
    // set before OnEnable so that a disable from inside it is still paired with OnDisable.
    if (enabled_ && !enableCalled_ && !destroyed_ && gameObject_->activeInHierarchy()) {
        enableCalled_ = true;
        OnEnable();
    }
}

void Component::CallDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    StopAllRoutines();
    OnDisable();
}

void Component::StartRoutine(Routine routine) {
    if (destroyed_) return;
    auto r = std::make_unique<Routine>(std::move(routine));
    if (r->Step(Routine::Phase::Update)) return;  // finished in its first step
    routines_.push_back(std::move(r));
}

void Component::StopAllRoutines() {
    if (stepping_) {
        // Destroying a coroutine that is running would pull its frame from under it; the ones
        // there now are dropped once the step has returned.
        stopCount_ = routines_.size();
        return;
    }
    routines_.clear();
}

size_t Component::RunningRoutines() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const auto& r) { return r && !r->Done(); });
}

void Component::StepRoutines(Routine::Phase phase) {
    if (routines_.empty()) return;
    stepping_ = true;
    // Routines started during the walk are stepped from the next walk on.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size() && stopCount_ == 0; ++i) {
        // The vector may reallocate when a step starts another routine; the routine itself is held
        // by pointer and does not move.
        auto* r = routines_[i].get();
        if (r && !r->Done()) r->Step(phase);
    }
    stepping_ = false;
    if (stopCount_ > 0) {
        // Only the routines present at the stop go: with 3 there and a fourth started afterwards
        // in the same step, the first 3 are erased and the fourth stays.
        routines_.erase(routines_.begin(),
                        routines_.begin() + std::min(stopCount_, routines_.size()));
        stopCount_ = 0;
    }
    std::erase_if(routines_, [](const auto& r) { return !r || r->Done(); });
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn,
                       bool unscaled) {
    if (destroyed_ || !fn) return;
    double now = unscaled ? Time::unscaledTime : Time::time;
    delayed_.push_back(
        {name, now + std::max(0.0f, delay), Time::frameCount, unscaled, std::move(fn)});
}

void Component::CancelInvoke(const std::string& name) {
    for (auto& d : delayed_) {
        // Entries are only flagged here; IsInvoking and WakeIn skip them until RunDueInvokes
        // erases them.
        if (d.name == name) d.cancelled = true;
    }
}

void Component::CancelInvoke() {
    for (auto& d : delayed_) d.cancelled = true;
}

bool Component::IsInvoking(const std::string& name) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const Delayed& d) { return !d.cancelled && d.name == name; });
}

void Component::RunDueInvokes() {
    if (delayed_.empty()) return;
    // Collect what is due first: a call may schedule or cancel others.
    std::vector<std::function<void()>> due;
    for (auto& d : delayed_) {
        if (d.cancelled) continue;
        double now = d.unscaled ? Time::unscaledTime : Time::time;
        // The frame test holds a delay of 0 back to a later frame. The small margin absorbs
        // rounding, so a call due at 0.5 runs at 0.4999995.
        if (Time::frameCount > d.frame && now + 1e-6 >= d.due) {
            d.cancelled = true;
            due.push_back(std::move(d.fn));
        }
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
    for (auto& fn : due) {
        // A call may destroy this component, and then the remaining ones are dropped.
        if (destroyed_) break;
        fn();
    }
}

double Component::WakeIn() const {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    double wake = NEVER;
    for (const Delayed& d : delayed_) {
        if (d.cancelled) continue;
        if (d.unscaled) {
            wake = std::min(wake, d.due - Time::unscaledTime);
        } else if (Time::timeScale > 0) {
            // Game time is turned into real time: 1 s left at a time scale of 0.5 is 2 s. At scale
            // 0 the call can't come due, so it sets no wake time.
            wake = std::min(wake, (d.due - Time::time) / Time::timeScale);
        }
    }
    // Delayed calls run even while the component is disabled, so they count here; routines and
    // Start do not.
    if (!isActiveAndEnabled()) return std::max(0.0, wake);
    if (!started_ || NeedsFrames()) return 0;
    for (const auto& r : routines_) wake = std::min(wake, r->WakeIn());
    return std::max(0.0, wake);
}

}  // namespace engine
