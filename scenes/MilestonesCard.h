#pragma once

#include "engine/core/Template.h"
#include "engine/core/Vec2.h"

class MilestoneEmblem;
namespace engine {
class GameObject;
}

// The milestones in the game's look: the emblem (a gold-rimmed medallion in its family's colour
// with its picture and mark, and the arc of progress of a locked one), the milestones screen
// (MilestonesDialog: a scrolling grid of four tiles a row, the count earned, the chosen tile's
// line and Close) and the card of one milestone just earned (MilestoneDialog).
class MilestonesCard {
  public:
    // Builds an emblem of a diameter under a parent, centred at pos.
    static MilestoneEmblem* Emblem(engine::GameObject* parent, engine::Vec2 pos, float diameter);
    // The template Home registers as DialogType::Milestones.
    static engine::Template Template();
    // The template every screen registers as DialogType::Milestone.
    static engine::Template EarnedTemplate();
};
