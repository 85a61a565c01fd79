#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimState.h"
#include "engine/core/Component.h"

namespace engine {

// An animation controller: named states, a resting state, triggers and bool parameters that move
// between states, each state animating its object's alpha, scale or position over its length.
// Dialogs, the screen fader, toasts and compliments animate through it.
class Animator : public Component {
  public:
    // Adds (or replaces) a state.
    void AddState(AnimState state);
    // Sets the resting state, entered when the animator wakes.
    void SetDefaultState(const std::string& name);
    // Moves from state `from` ("*" for any state) to `to` when the trigger is set.
    void AddTriggerTransition(const std::string& from, const std::string& trigger,
                              const std::string& to);
    // Moves from `from` ("*" for any) to `to` while the bool parameter has the given value.
    void AddBoolTransition(const std::string& from, const std::string& param, bool value,
                           const std::string& to);

    // Sets a trigger; it is used up by the first transition that takes it.
    void SetTrigger(const std::string& name);
    // Clears a trigger that has not been used.
    void ResetTrigger(const std::string& name);
    // Sets a bool parameter.
    void SetBool(const std::string& name, bool value);
    // Reads a bool parameter (false when never set).
    bool GetBool(const std::string& name) const;
    // Enters a state at once.
    void Play(const std::string& name);

    // Name of the current state ("" before any).
    const std::string& CurrentStateName() const { return current_; }
    // True when the current state has this name.
    bool IsInState(const std::string& name) const { return current_ == name; }
    // Progress through the current state, 0 to 1.
    float NormalizedTime() const;
    // Runs on real time, ignoring Time::timeScale.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    // True while a state animates, moves on to its next state, or a transition is due.
    bool NeedsFrames() const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Transition {
        std::string from;
        std::string trigger;
        std::string param;
        bool value = false;
        std::string to;
    };
    void Enter(const std::string& name);
    void ApplyPose(float t);
    bool TakeTransition();

    std::map<std::string, AnimState> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::map<std::string, bool> bools_;
    std::string default_;
    std::string current_;
    float elapsed_ = 0;
    bool unscaled_ = false;
};

}  // namespace engine
