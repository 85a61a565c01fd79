#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "progress/Milestones.h"
#include "ui/Dialog.h"

class MilestoneEmblem;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The milestones screen, opened from Home: every milestone as a tile (its emblem and name) in a
// scrolling grid, earned ones in colour, locked ones pale with the share done round them; the
// count earned; a tap on a tile says what it is for and when it was earned, or how far it is.
class MilestonesDialog : public Dialog {
  public:
    // Per tile, in Milestones::All order: its emblem, its name and its selection ring.
    std::vector<engine::Ref<MilestoneEmblem>> emblems;
    std::vector<engine::Ref<engine::Text>> names;
    std::vector<engine::Ref<engine::Image>> rings;
    // "12 of 89 earned".
    engine::Ref<engine::Text> countText;
    // The chosen tile's name and line.
    engine::Ref<engine::Text> detailTitle;
    engine::Ref<engine::Text> detailText;
    // What is shown.
    Milestones::Counters counters;
    std::map<std::string, int32_t> earned;
    // The chosen tile.
    int32_t chosen = 0;

    // "4 January 2027".
    static std::string DateText(int32_t day);
    // "412 of 1,533 verses" style progress of a locked milestone.
    static std::string ProgressText(const Milestones::Milestone& m, const Milestones::Progress& p);
    // Shows the milestones by the counters and the earned ones.
    void Refresh(const Milestones::Counters& counters, const std::map<std::string, int32_t>& earned);
    // Chooses a tile.
    void Choose(int32_t index);
    // The close button's handler.
    void OnCloseClick();

    // Gathers the counters, earns what they reach and opens the scene's milestones screen;
    // null when it has none.
    static MilestonesDialog* Open();
};
