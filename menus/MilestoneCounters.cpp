/*
 * Builds one Counters value out of the stored counters, the statistics figures and the mode
 * progress in Prefs, and passes it to Milestones to be judged.
 */
#include "menus/MilestoneCounters.h"

#include "content/Utils.h"
#include "menus/StatisticsDialog.h"
#include "progress/ModeType.h"
#include "progress/Prefs.h"

Milestones::Counters MilestoneCounters::Gather(int32_t today) {
    Milestones::Counters c = Milestones::StoredCounters(today);
    const StatisticsDialog::Figures f = StatisticsDialog::Compute(today);
    int64_t verses = 0;
    // The counters are indexed by world number, where books start at 1, and the figures from 0:
    // book 1 reads figure 0.
    for (int32_t w = 1; w <= Milestones::BOOKS; ++w) {
        c.bookDone[static_cast<size_t>(w)] = f.bookVersesDone[static_cast<size_t>(w - 1)];
        c.bookTotal[static_cast<size_t>(w)] = f.bookVersesTotal[static_cast<size_t>(w - 1)];
        verses += f.bookVersesTotal[static_cast<size_t>(w - 1)];
    }
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    if (worlds <= 1) return c;  // no catalogue: the modes are not judged
    int64_t chapters = 0;
    for (int32_t w = 1; w < worlds; ++w) chapters += Zenivo::Utils::GetNumSubworlds(w);
    int64_t classicBooks = 0;
    // An entry of "0" is not counted, since world 0 is no book and the total below is worlds - 1.
    for (const std::string& w : Prefs::GetClassicWorldsCompleted()) classicBooks += w != "0";
    const size_t classic = static_cast<size_t>(ModeType::CLASSIC);
    const size_t chapter = static_cast<size_t>(ModeType::CHAPTER);
    const size_t book = static_cast<size_t>(ModeType::BOOK);
    const size_t bible = static_cast<size_t>(ModeType::BIBLE);
    c.modeDone[classic] = classicBooks;
    c.modeTotal[classic] = worlds - 1;
    c.modeDone[chapter] = Prefs::randomChapterProgress.Get();
    c.modeTotal[chapter] = chapters;
    c.modeDone[book] = Prefs::randomBookProgress.Get();
    c.modeTotal[book] = worlds - 1;
    // Bible mode is measured in verses, against the sum of the book totals gathered above.
    c.modeDone[bible] = f.bibleVerses;
    c.modeTotal[bible] = verses;
    return c;
}

void MilestoneCounters::Update(int32_t today) {
    Milestones::Update(Gather(today), today);
}
