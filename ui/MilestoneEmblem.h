#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progress/Milestones.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A milestone's emblem, drawn from shapes: a medallion whose disc takes its family's colour
// and picture (a book, a scroll of books, the cross, a flame, a letter, a star, a calendar) with
// its own mark on it (the book's abbreviation, the division's number, the run's days, the count),
// ringed in gold once earned; a locked one is pale, with the share done as an arc round it.
class MilestoneEmblem : public engine::Component {
  public:
    // Families of milestones (Milestones::Kind).
    static constexpr size_t KINDS = 7;

    // The pieces.
    engine::Ref<engine::Image> rim;
    engine::Ref<engine::Image> disc;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> mark;
    engine::Ref<engine::Image> progressArc;
    // Per family: the disc's colour and picture.
    std::array<engine::Color, KINDS> discColors{};
    std::array<std::string, KINDS> pictures{};
    // The rim, picture and mark colours, earned and locked, and the locked disc.
    engine::Color earnedRim;
    engine::Color lockedRim;
    engine::Color lockedDisc;
    engine::Color earnedInk;
    engine::Color lockedInk;

    // The mark a milestone carries ("Gen", "IV", "30", "1K").
    static std::string MarkOf(const Milestones::Milestone& milestone);
    // Shows a milestone, earned or with the share (0-1) done.
    void Show(const Milestones::Milestone& milestone, bool earned, float share);
};
