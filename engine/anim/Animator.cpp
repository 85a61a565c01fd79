/*
 * Runs a small state machine once per Update: take at most one transition, add the frame's time,
 * write the eased pose to the game object, then move on to the state's next one if its length is
 * used up. The current state changes in Enter alone, which also poses the object at time 0 at
 * once. Transitions are tried in the order they were added, so an earlier match wins. NeedsFrames
 * tests the same conditions without consuming triggers, so a change to the rules in TakeTransition
 * or Update has to be made there too.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::AddState(AnimState state) {
    // The name is copied first because the next line moves the state away.
    std::string name = state.name;
    states_[name] = std::move(state);
    if (default_.empty()) default_ = name;
}

void Animator::SetDefaultState(const std::string& name) {
    default_ = name;
}

void Animator::AddTriggerTransition(const std::string& from, const std::string& trigger,
                                    const std::string& to) {
    // TakeTransition tells the two kinds apart by the trigger: a non-empty one makes param and
    // value irrelevant.
    transitions_.push_back({from, trigger, "", false, to});
}

void Animator::AddBoolTransition(const std::string& from, const std::string& param, bool value,
                                 const std::string& to) {
    transitions_.push_back({from, "", param, value, to});
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}
void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& name) {
    Enter(name);
}

float Animator::NormalizedTime() const {
    auto it = states_.find(current_);
    // An unknown state or one without a length counts as finished, which also avoids dividing by
    // zero.
    if (it == states_.end() || it->second.length <= 0) return 1;
    return std::min(1.0f, elapsed_ / it->second.length);
}

void Animator::Awake() {
    if (current_.empty() && !default_.empty()) Enter(default_);
}

// Entering the current state again restarts it from 0. An unknown name leaves the state, its time
// and the pose as they were.
void Animator::Enter(const std::string& name) {
    if (!states_.count(name)) {
        Log::Warning("animator on \"" + gameObject()->name() + "\" has no state \"" + name + "\"");
        return;
    }
    current_ = name;
    elapsed_ = 0;
    ApplyPose(0);
}

void Animator::ApplyPose(float t) {
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    const AnimState& s = it->second;
    float e = Easing::Apply(s.ease, t);
    GameObject* o = gameObject();
    if (s.alpha) o->SetAlpha(s.alpha->from + (s.alpha->to - s.alpha->from) * e);
    if (s.scale) o->SetLocalScale(Vec2::Lerp(s.scale->from, s.scale->to, e));
    if (s.position) o->SetLocalPosition(Vec2::Lerp(s.position->from, s.position->to, e));
}

bool Animator::TakeTransition() {
    for (const auto& tr : transitions_) {
        if (tr.from != "*" && tr.from != current_) continue;
        if (!tr.trigger.empty()) {
            // A trigger that no transition can take from the current state stays set, and may fire
            // later from another state.
            if (!triggers_.count(tr.trigger)) continue;
            triggers_.erase(tr.trigger);
            Enter(tr.to);
            return true;
        }
        // Without the check on the target, a "*" transition would enter its own target again each
        // frame while the bool holds, keeping the elapsed time near 0.
        if (GetBool(tr.param) == tr.value && current_ != tr.to) {
            Enter(tr.to);
            return true;
        }
    }
    return false;
}

void Animator::Update() {
    if (current_.empty() && !default_.empty()) Enter(default_);
    TakeTransition();
    // Looked up after TakeTransition, which may have changed the state; a state just entered
    // already gets this frame's time.
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    elapsed_ += unscaled_ ? Time::unscaledDeltaTime : Time::deltaTime;
    const AnimState& s = it->second;
    float t = s.length <= 0 ? 1.0f : std::min(1.0f, elapsed_ / s.length);
    ApplyPose(t);
    // With length 0.5 and elapsed 0.6, t is 1, so the end pose is written before the next state
    // starts at 0; the extra 0.1 is dropped.
    if (t >= 1 && !s.next.empty() && s.next != current_) Enter(s.next);
}

bool Animator::NeedsFrames() const {
    if (current_.empty()) return !default_.empty();
    for (const auto& tr : transitions_) {
        if (tr.from != "*" && tr.from != current_) continue;
        if (!tr.trigger.empty() ? triggers_.count(tr.trigger) > 0
                                : GetBool(tr.param) == tr.value && current_ != tr.to) {
            return true;
        }
    }
    auto it = states_.find(current_);
    if (it == states_.end()) return false;
    const AnimState& s = it->second;
    if (s.length > 0 && elapsed_ < s.length) return true;
    return !s.next.empty() && s.next != current_;
}

}  // namespace engine
