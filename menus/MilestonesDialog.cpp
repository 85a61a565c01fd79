/*
 * Shows the milestones as tiles with a detail line for the chosen one. Open gathers the counters,
 * lets Milestones record what they reach, then calls Refresh, which copies both sets of data into
 * the dialog and fills the tiles. Choose works from those copies, so a tap needs no new gathering.
 * Tiles, names and rings are matched to milestones by their index in Milestones::All.
 */
#include "menus/MilestonesDialog.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MilestoneCounters.h"
#include "progress/DailyVerses.h"
#include "progress/Statistics.h"
#include "ui/DialogController.h"
#include "ui/MilestoneEmblem.h"

namespace {

constexpr std::array<const char*, 12> MONTHS{"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};

std::string Thousands(int64_t n) {
    return Milestones::Thousands(n);
}

// A target of zero gives 0 instead of a division by zero. 3 done of 12 gives 0.25; a count above
// its target gives more than 1, as nothing is capped here.
float Share(const Milestones::Progress& p) {
    return p.target > 0 ? static_cast<float>(p.done) / static_cast<float>(p.target) : 0.0f;
}

}  // namespace

// Months count from 1 and the array from 0, so month 1 reads "January".
std::string MilestonesDialog::DateText(int32_t day) {
    const DailyVerses::Month m = DailyVerses::MonthOf(day);
    return std::to_string(DailyVerses::DayOfMonth(day)) + " " +
           MONTHS[static_cast<size_t>(m.month - 1)] + " " + std::to_string(m.year);
}

std::string MilestonesDialog::ProgressText(const Milestones::Milestone& m,
                                           const Milestones::Progress& p) {
    using K = Milestones::Kind;
    const char* unit = "";
    switch (m.kind) {
        case K::Book:
            unit = " verses";
            break;
        case K::Division:
            unit = " books";
            break;
        case K::Run:
            unit = " days in your longest run";
            break;
        case K::Words:
            unit = " words";
            break;
        case K::Extras:
            unit = " extra words";
            break;
        case K::Month:
            unit = " days this month";
            break;
        case K::Bible:
            // Within this kind the index picks the unit: 1 is chapters, 3 is verses and the rest
            // are books.
            unit = m.index == 1 ? " chapters" : m.index == 3 ? " verses" : " books";
            break;
    }
    // The count is capped at the target, so 70 done of 66 reads "66 of 66".
    return Thousands(std::min(p.done, p.target)) + " of " + Thousands(p.target) + unit;
}

void MilestonesDialog::Refresh(const Milestones::Counters& c,
                               const std::map<std::string, int32_t>& e) {
    // Stored before the tiles are filled, because the loop and Choose read these members.
    counters = c;
    earned = e;
    const auto& all = Milestones::All();
    // Stops at the shorter of the two lists; the names are checked on their own below, as there
    // may be fewer of them.
    for (size_t i = 0; i < all.size() && i < emblems.size(); ++i) {
        const bool got = earned.contains(all[i].id);
        if (auto* emblem = emblems[i].Get()) {
            emblem->Show(all[i], got, Share(Milestones::ProgressOf(all[i], counters)));
        }
        if (i < names.size() && names[i]) names[i]->text = all[i].title;
    }
    if (countText) {
        countText->text = std::to_string(earned.size()) + " of " + std::to_string(all.size()) +
                          " earned";
    }
    // Choosing the same tile again rewrites its detail from the new data and keeps the player's
    // selection.
    Choose(chosen);
}

void MilestonesDialog::Choose(int32_t index) {
    const auto& all = Milestones::All();
    // An index outside the list changes nothing, so the earlier choice stands.
    if (index < 0 || index >= static_cast<int32_t>(all.size())) return;
    chosen = index;
    for (size_t i = 0; i < rings.size(); ++i) {
        // Every ring is set, which also turns off the one chosen before.
        if (rings[i]) rings[i]->gameObject()->SetActive(static_cast<int32_t>(i) == index);
    }
    const Milestones::Milestone& m = all[static_cast<size_t>(index)];
    if (detailTitle) detailTitle->text = m.title;
    if (detailText) {
        const auto it = earned.find(m.id);
        detailText->text = m.goal + ". " +
                           (it != earned.end()
                                ? "Earned on " + DateText(it->second) + "."
                                : ProgressText(m, Milestones::ProgressOf(m, counters)) + ".");
    }
}

void MilestonesDialog::OnCloseClick() {
    if (!isShowing) return;
    PlayButton();
    Close();
}

MilestonesDialog* MilestonesDialog::Open() {
    DialogController* controller = DialogController::instance();
    if (!controller || !controller->HasTemplate(DialogType::Milestones)) return nullptr;
    auto* dialog =
        dynamic_cast<MilestonesDialog*>(controller->GetDialog(DialogType::Milestones));
    if (!dialog) return nullptr;
    const int32_t today = Statistics::Today();
    const Milestones::Counters counters = MilestoneCounters::Gather(today);
    // Earned here, quietly (the screen shows them), what the counters reached before the
    // milestones were kept (an older save).
    Milestones::Update(counters, today, false);
    // The earned list is read after the update, so a milestone reached just now already shows in
    // colour.
    dialog->Refresh(counters, Milestones::Earned());
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
