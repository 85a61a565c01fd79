/*
 * Turns a milestone into the colours, picture, mark and progress arc of its emblem. Show picks the
 * disc colour and picture by the milestone's kind, asks MarkOf for the text, and skips a piece
 * whose reference is empty.
 */
#include "ui/MilestoneEmblem.h"

#include <algorithm>

#include "content/BookAbbrv.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

std::string MilestoneEmblem::MarkOf(const Milestones::Milestone& m) {
    using K = Milestones::Kind;
    // The empty first entry lets a division's index, counted from 1, be used directly: 4 gives
    // "IV".
    static const char* ROMAN[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    static const char* MODES[] = {"Cl", "Ch", "Bk", "Bi"};
    switch (m.kind) {
        case K::Book:
            return std::string(BookAbbreviation(m.index));
        case K::Division:
            return m.index >= 1 && m.index <= 9 ? ROMAN[m.index] : "";
        case K::Bible:
            return m.index >= 0 && m.index < 4 ? MODES[m.index] : "";
        case K::Month:
            return "31";
        case K::Run:
        case K::Words:
        case K::Extras:
            // The division drops the remainder: 999 stays "999", while 1500 becomes "1K".
            if (m.index >= 1000) return std::to_string(m.index / 1000) + "K";
            return std::to_string(m.index);
    }
    return "";
}

void MilestoneEmblem::Show(const Milestones::Milestone& m, bool earned, float share) {
    // A kind past the tables takes the last family's look, so 7 is read as 6.
    const size_t kind = std::min(static_cast<size_t>(m.kind), KINDS - 1);
    if (auto* r = rim.Get()) r->color = earned ? earnedRim : lockedRim;
    if (auto* d = disc.Get()) d->color = earned ? discColors[kind] : lockedDisc;
    if (auto* i = icon.Get()) {
        i->sprite = pictures[kind];
        i->color = (earned ? earnedInk : lockedInk).WithAlpha(0.35f);
    }
    if (auto* t = mark.Get()) {
        t->text = MarkOf(m);
        t->color = earned ? earnedInk : lockedInk;
    }
    if (auto* a = progressArc.Get()) {
        // An earned milestone hides the arc, and so does a locked one with nothing done yet.
        a->gameObject()->SetActive(!earned && share > 0);
        a->fillAmount = std::clamp(share, 0.0f, 1.0f);
    }
}
