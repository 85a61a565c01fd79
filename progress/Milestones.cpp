/*
 * Builds a fixed table of milestones, measures each against counters handed in by the caller, and
 * records the reached ones as text in SecurePrefs. Update drives this: ProgressOf judges each
 * milestone, Earned tells which are already stored, new ones are appended and only then are the
 * listeners told. The table is built once and not changed afterwards, so pointers into it can be
 * handed out freely. Listeners live in a map shared by the whole program.
 */
#include "progress/Milestones.h"

#include <algorithm>
#include <map>
#include <optional>

#include "content/BookMakerEx.h"
#include "progress/DailyVerses.h"
#include "progress/ModeType.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "engine/core/Log.h"
#include "progress/CUtils.h"

namespace {

std::string Thousands(int64_t n) {
    return Milestones::Thousands(n);
}

// The order here is also the order in which Update reports milestones earned together. The ids go
// into the saved text, and Earned skips an id that is not in this table, so renaming one would
// lose it for players who have it.
std::vector<Milestones::Milestone> Build() {
    using K = Milestones::Kind;
    std::vector<Milestones::Milestone> all;
    for (int32_t days : {7, 30, 100, 365}) {
        all.push_back({"run_" + std::to_string(days), "A run of " + std::to_string(days) + " days",
                       "Find a word on " + std::to_string(days) + " days in a row", K::Run, days});
    }
    for (int32_t words : {100, 1000, 10000}) {
        all.push_back({"words_" + std::to_string(words), Thousands(words) + " words",
                       "Find " + Thousands(words) + " words of the verses", K::Words, words});
    }
    for (int32_t extras : {100, 1000}) {
        all.push_back({"extras_" + std::to_string(extras), Thousands(extras) + " extra words",
                       "Find " + Thousands(extras) + " extra words", K::Extras, extras});
    }
    all.push_back({"month_full", "A full month", "Finish the verse of every day of a month",
                   K::Month, 1});
    const char* modeNames[Milestones::MODES] = {"classic mode", "chapter mode", "book mode",
                                                "Bible mode"};
    for (int32_t mode = 0; mode < Milestones::MODES; ++mode) {
        all.push_back({"bible_" + std::to_string(mode), "The Bible, " + std::string(modeNames[mode]),
                       "Finish the whole Bible in the " + std::string(modeNames[mode]), K::Bible,
                       mode});
    }
    // Divisions and books count from 1, so entry 0 of both name tables is passed over.
    for (int32_t d = 1; d <= Milestones::DIVISIONS; ++d) {
        const std::string name(BookMakerEx::divisionNames[static_cast<size_t>(d)]);
        all.push_back({"division_" + std::to_string(d), name, "Finish every book of " + name,
                       K::Division, d});
    }
    for (int32_t w = 1; w <= Milestones::BOOKS; ++w) {
        const std::string name(BookMakerEx::names[static_cast<size_t>(w)]);
        all.push_back({"book_" + std::to_string(w), name, "Finish every verse of " + name,
                       K::Book, w});
    }
    return all;
}

// The worlds of a division: [first, first + count).
std::pair<int32_t, int32_t> DivisionWorlds(int32_t division) {
    int32_t first = 0;
    // Adds up the sizes of all entries before this one, entry 0 included, so division 2 starts at
    // divisions[0] + divisions[1].
    for (int32_t d = 0; d < division; ++d) first += BookMakerEx::divisions[static_cast<size_t>(d)];
    return {first, BookMakerEx::divisions[static_cast<size_t>(division)]};
}

bool BookFinished(const Milestones::Counters& c, int32_t w) {
    const size_t i = static_cast<size_t>(w);
    // Without the check on the total, a book whose counters were not gathered would pass as
    // finished, 0 of 0.
    return c.bookTotal[i] > 0 && c.bookDone[i] >= c.bookTotal[i];
}

std::map<int, std::function<void(const Milestones::Milestone&)>>& Listeners() {
    static std::map<int, std::function<void(const Milestones::Milestone&)>> listeners;
    return listeners;
}

}  // namespace

std::string Milestones::Thousands(int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Works from the right so that the positions still to come do not shift: 1234567 gets a comma
    // at 4, then at 1, giving "1,234,567". The stop at 0 keeps "100" from becoming ",100".
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return n < 0 ? "-" + digits : digits;
}

const std::vector<Milestones::Milestone>& Milestones::All() {
    static const std::vector<Milestone> all = Build();
    return all;
}

const Milestones::Milestone* Milestones::Find(const std::string& id) {
    for (const Milestone& m : All()) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

std::map<std::string, int32_t> Milestones::Earned() {
    std::map<std::string, int32_t> earned;
    const std::string text = SecurePrefs::GetString(KEY, "");
    bool damaged = false;
    for (const std::string& entry : CUtils::BuildListFromString<std::string>(text, '|')) {
        const size_t colon = entry.find(':');
        // An entry without a colon has no day and is counted as damaged below.
        const auto number = colon == std::string::npos
                                ? std::nullopt
                                : CUtils::TryBuildListFromString<int32_t>(entry.substr(colon + 1));
        const std::optional<int32_t> day =
            number && number->size() == 1 ? std::optional<int32_t>((*number)[0]) : std::nullopt;
        if (!day || *day < 0 || !Find(entry.substr(0, colon))) {
            damaged = true;
            continue;
        }
        // If an id is stored twice, emplace keeps the day of the first entry.
        earned.emplace(entry.substr(0, colon), *day);
    }
    if (damaged) {
        engine::Log::Warning(std::string("preferences: \"") + KEY +
                             "\" holds entries that are no milestone; they are skipped");
    }
    return earned;
}

Milestones::Progress Milestones::ProgressOf(const Milestone& m, const Counters& c) {
    switch (m.kind) {
        case Kind::Run:
            return {c.longestRun, m.index};
        case Kind::Words:
            return {c.wordsFound, m.index};
        case Kind::Extras:
            return {c.extraWords, m.index};
        case Kind::Month:
            // A month length of 0 becomes a target of 1, so 0 of 0 days does not count as a full
            // month.
            return {c.monthDone, std::max<int64_t>(c.monthDays, 1)};
        case Kind::Bible: {
            // The clamp keeps the index inside the arrays even for a Milestone made outside the
            // table.
            const size_t i = static_cast<size_t>(std::clamp(m.index, 0, MODES - 1));
            // Not gathered: nothing done, never reached.
            if (c.modeTotal[i] <= 0) return {0, 1};
            return {c.modeDone[i], c.modeTotal[i]};
        }
        case Kind::Division: {
            const auto [first, count] = DivisionWorlds(m.index);
            // Counts whole books, not verses: a division of 5 books with 4 finished and one nearly
            // done stands at 4 of 5. The bound on BOOKS keeps the reads inside the per-book
            // arrays.
            Progress p{0, count};
            for (int32_t w = first; w < first + count && w <= BOOKS; ++w) p.done += BookFinished(c, w);
            return p;
        }
        case Kind::Book: {
            const size_t i = static_cast<size_t>(std::clamp(m.index, 1, BOOKS));
            if (c.bookTotal[i] <= 0) return {0, 1};
            return {c.bookDone[i], c.bookTotal[i]};
        }
    }
    return {};
}

int32_t Milestones::EarnedDay(const Milestone& milestone) {
    const auto earned = Earned();
    const auto it = earned.find(milestone.id);
    return it == earned.end() ? -1 : it->second;
}

int32_t Milestones::EarnedCount() {
    return static_cast<int32_t>(Earned().size());
}

// Safe to call repeatedly with the same counters: a milestone already stored is passed over, so it
// is neither dated again nor told again.
std::vector<const Milestones::Milestone*> Milestones::Update(const Counters& counters,
                                                             int32_t today, bool tell) {
    std::vector<const Milestone*> earned;
    std::map<std::string, int32_t> stored;
    bool read = false;
    for (const Milestone& m : All()) {
        const Progress p = ProgressOf(m, counters);
        if (p.target <= 0 || p.done < p.target) continue;
        // The stored text is parsed only once a reached milestone turns up, and then once for the
        // whole pass.
        if (!read) {
            stored = Earned();
            read = true;
        }
        if (stored.contains(m.id)) continue;
        // A negative day is raised to 0 here and in the text below, because Earned rejects entries
        // with a day under 0 and the milestone would be earned again on the next call.
        stored.emplace(m.id, std::max(today, 0));
        earned.push_back(&m);
    }
    if (!earned.empty()) {
        // Appends to the raw text instead of rebuilding it from the map. That keeps the order
        // earned, which the map sorts away by id, and leaves entries that Earned skipped in place.
        std::string text = SecurePrefs::GetString(KEY, "");
        for (const Milestone* m : earned) {
            if (!text.empty()) text += "|";
            text += m->id + ":" + std::to_string(std::max(today, 0));
        }
        SecurePrefs::SetString(KEY, text);
    }
    // The whole batch is written before the first listener runs, so a listener that calls
    // EarnedDay or Update meets the new entries.
    for (const Milestone* m : tell ? earned : std::vector<const Milestone*>{}) {
        // A copy: a listener may add or remove listeners.
        auto listeners = Listeners();
        // Because of the copy, a listener removed by another one during this loop is still called
        // for the current milestone and gone for the next.
        for (auto& [id, listener] : listeners) listener(*m);
    }
    return earned;
}

Milestones::Counters Milestones::StoredCounters(int32_t today) {
    // Book and mode totals stay 0 here, so ProgressOf gives 0 of 1 for books and modes, and no
    // book of a division counts as finished. Update with these counters can earn only the other
    // kinds.
    Counters c;
    c.wordsFound = Prefs::statsWordsFound.Get();
    c.extraWords = Prefs::totalExtraAdded.Get();
    c.longestRun = Prefs::statsLongestRun.Get();
    const DailyVerses::Month month = DailyVerses::MonthOf(today);
    c.monthDone = DailyVerses::DoneCount(month);
    c.monthDays = DailyVerses::DaysIn(month);
    return c;
}

int Milestones::AddListener(std::function<void(const Milestone&)> listener) {
    // Ids count up from 0 and are not reused, so a late RemoveListener with an old id cannot take
    // away a newer listener.
    static int next = 0;
    Listeners()[next] = std::move(listener);
    return next++;
}

void Milestones::RemoveListener(int id) {
    Listeners().erase(id);
}
