#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/Dialog.h"

class MilestoneEmblem;
namespace engine {
class Text;
}

// The card of a milestone just earned: its emblem, large, its name, what earned it and the day.
class MilestoneDialog : public Dialog {
  public:
    engine::Ref<MilestoneEmblem> emblem;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> goalText;
    engine::Ref<engine::Text> dateText;
    // The milestone shown.
    std::string milestoneId;

    // Fills the card for the milestone with its id; false when there is none.
    bool Set(const std::string& id);
    // The close button's handler.
    void OnCloseClick();

    // Opens the scene's card for a milestone (stacked over any dialog); null when there is none.
    static MilestoneDialog* Show(const std::string& id);
};
