#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Current.h"

// Tells the player of each milestone as it is earned: a toast at once, wherever it happens (a
// word on the play screen, a verse finished), and the milestone's card as soon as a screen other
// than the play screen shows with no dialog open. Lives on the persistent bundle.
class MilestoneNotifier : public engine::Component, public engine::Current<MilestoneNotifier> {
  public:
    // Seconds a toast shows.
    float toastTime = 2.5f;
    // Milestones whose card is still to show, in the order earned.
    std::deque<std::string> pending;

    // Takes note of an earned milestone: the toast, and its card to come.
    void Earned(const std::string& id, const std::string& title);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    int listenerId_ = -1;
};
