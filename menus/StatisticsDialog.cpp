/*
 * Gathers the player's figures from the stored counters and the mode progress, and shows them as
 * two text columns and a chart of books. Open drives the sequence: it brings the milestones up to
 * date, has Compute build a Figures value and hands that to Refresh, then shows the dialog.
 * Refresh keeps the value in shown, which later taps on a bar and changes of column layout reuse
 * without reading the store again. Worlds count from 1 for books, while the arrays in Figures
 * start at 0.
 */
#include "menus/StatisticsDialog.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/BookMakerEx.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/CUtils.h"
#include "progress/DailyVerses.h"
#include "progress/DayRun.h"
#include "progress/Milestones.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"
#include "progress/SecurePrefs.h"
#include "progress/Statistics.h"
#include "ui/DialogController.h"

// Turns the stored position, a chapter and a level, into a count of levels from the start of the
// world. With chapters of 31, 25 and 24 levels, position (2, 5) gives 31 + 25 + 5 = 61. A missing
// or unreadable position gives 0.
int32_t StatisticsDialog::ClassicDoneLevels(int32_t world) {
    const int32_t total = Zenivo::Utils::GetNumLevelsInWorld(world);
    const auto completed = Prefs::GetClassicWorldsCompleted();
    if (std::find(completed.begin(), completed.end(), std::to_string(world)) != completed.end()) {
        return total;
    }
    // Read without Prefs::GetUnlockedSubworldAndLevel, which also moves GameState's cache.
    const std::string key = Prefs::UNLOCKED_INFO_WORLD + std::to_string(world);
    if (!SecurePrefs::HasKey(key)) return 0;
    auto parts = CUtils::TryBuildListFromString<int32_t>(SecurePrefs::GetString(key, ""));
    if (!parts || parts->size() < 2) return 0;
    const int32_t subWorld = (*parts)[0], level = (*parts)[1];
    int32_t done = 0;
    const int32_t subWorlds = Zenivo::Utils::GetNumSubworlds(world);
    // The bound keeps a stored chapter beyond the last from asking for chapters that do not exist;
    // all the world's chapters are then counted and the partial one below is skipped.
    for (int32_t s = 0; s < std::min(subWorld, subWorlds); ++s) {
        done += Zenivo::Utils::GetNumLevels(world, s);
    }
    if (subWorld >= 0 && subWorld < subWorlds) {
        done += std::clamp(level, 0, Zenivo::Utils::GetNumLevels(world, subWorld));
    }
    return std::clamp(done, 0, total);
}

int32_t StatisticsDialog::ClassicDoneVerses(int32_t world) {
    const int32_t done = ClassicDoneLevels(world);
    // The done levels are the world's first ones in order; each two-verse level among them
    // counts its second verse too.
    int32_t verses = done;
    for (const auto& [w, s, l] : Zenivo::Utils::GetLevelCounter().twoVerseLevels) {
        if (w != world) continue;
        // The level's place in the whole world, from 0: level 4 of the second chapter, after a
        // first one of 31 levels, has index 35.
        int32_t index = l;
        for (int32_t before = 0; before < s; ++before) {
            index += Zenivo::Utils::GetNumLevels(world, before);
        }
        // The index starts at 0 and done is a count, so index 35 is included only once 36 levels
        // are done.
        if (index < done) ++verses;
    }
    return verses;
}

StatisticsDialog::Figures StatisticsDialog::Compute(int32_t today) {
    Figures f;
    const RandomProgressController* progress = RandomProgressController::instance();
    const int32_t worlds = Zenivo::Utils::GetNumWorlds();
    // Verses, not levels: a level that holds two verses counts two once done. The
    // introduction's two teaching levels repeat Genesis 1:1 and Psalm 23:1 and are not counted.
    std::vector<int32_t> bookDone(static_cast<size_t>(std::max(worlds, 0)), 0);
    // Each book's verses in the pack: its levels and the second verses among them.
    std::vector<int32_t> bookTotal(bookDone.size(), 0);
    // Slot 0 belongs to the Introduction and stays 0; starting at 1 lets both vectors be indexed
    // by world directly.
    for (int32_t w = 1; w < worlds; ++w) {
        bookTotal[static_cast<size_t>(w)] = Zenivo::Utils::GetNumLevelsInWorld(w);
    }
    for (const auto& [w, s, l] : Zenivo::Utils::GetLevelCounter().twoVerseLevels) {
        if (w >= 1 && w < worlds) ++bookTotal[static_cast<size_t>(w)];
    }
    // Without a progress controller the random modes' figures stay 0, and the book chart rests on
    // the classic position alone.
    if (progress) {
        for (int32_t w = 1; w < worlds && w <= BOOKS; ++w) {
            const int32_t levels = progress->GetDoneLevelsCountInBookMode(w);
            bookDone[static_cast<size_t>(w)] = levels;
            f.bookVerses += levels;
            for (int32_t s = 0; s < Zenivo::Utils::GetNumSubworlds(w); ++s) {
                f.chapterVerses += progress->GetDoneLevelsCountInChapterMode(w, s);
            }
        }
        f.bibleVerses = progress->GetDoneLevelsCountInBibleMode();
        // The counts above are of levels, so each finished two-verse level adds one more verse
        // here, separately for each mode.
        for (const auto& [w, s, l] : Zenivo::Utils::GetLevelCounter().twoVerseLevels) {
            if (w < 1 || w > BOOKS || w >= worlds) continue;
            if (progress->IsVerseDone(ModeType::BOOK, w, s, l)) {
                ++f.bookVerses;
                ++bookDone[static_cast<size_t>(w)];
            }
            f.chapterVerses += progress->IsVerseDone(ModeType::CHAPTER, w, s, l) ? 1 : 0;
            f.bibleVerses += progress->IsVerseDone(ModeType::BIBLE, w, s, l) ? 1 : 0;
        }
    }
    for (int32_t w = 1; w < worlds && w <= BOOKS; ++w) {
        const int32_t classic = ClassicDoneVerses(w);
        f.classicVerses += classic;
        const int32_t total = bookTotal[static_cast<size_t>(w)];
        // The larger of the two is taken, not the sum, because the same verses may be done in both
        // modes. With 50 verses, 20 done in classic and 30 in book mode, the share is 30 / 50 =
        // 0.6.
        const int32_t done = std::max(classic, bookDone[static_cast<size_t>(w)]);
        f.bookVersesDone[static_cast<size_t>(w - 1)] = std::min(done, total);
        f.bookVersesTotal[static_cast<size_t>(w - 1)] = total;
        f.books[static_cast<size_t>(w - 1)] =
            total > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.f, 1.f)
                      : 0;
    }
    f.dailyVerses = Prefs::statsDailyVerses;
    f.wordsFound = Prefs::statsWordsFound;
    f.extraWords = Prefs::totalExtraAdded;
    f.hintsUsed = Prefs::statsHintsUsed;
    f.coinsEarned = Prefs::statsCoinsEarned;
    f.coinsSpent = Prefs::statsCoinsSpent;
    const Statistics::Days days = Statistics::StoredDays();
    f.daysPlayed = days.played;
    f.currentRun = DayRun::Standing(days, today);
    f.longestRun = days.longest;
    const DailyVerses::Month month = DailyVerses::MonthOf(today);
    f.monthVerses = DailyVerses::DoneCount(month);
    f.monthDays = DailyVerses::DaysIn(month);
    f.milestonesEarned = Milestones::EarnedCount();
    f.milestones = static_cast<int32_t>(Milestones::All().size());
    return f;
}

// Names and values are matched by line position alone: a line added, moved or removed here needs
// the same change in ValuesColumn.
std::string StatisticsDialog::NamesColumn() {
    return "Classic verses\nChapter mode verses\nBook mode verses\nBible mode verses\n"
           "Verses of the day\nWords found\nExtra words\nHints used\nCoins earned\n"
           "Coins spent\nDays played\nCurrent run of days\nLongest run of days\n"
           "Verses of the day this month\nMilestones earned";
}

std::string StatisticsDialog::ValuesColumn(const Figures& f) {
    std::string out;
    for (int32_t value : {f.classicVerses, f.chapterVerses, f.bookVerses, f.bibleVerses,
                          f.dailyVerses, f.wordsFound, f.extraWords, f.hintsUsed, f.coinsEarned,
                          f.coinsSpent, f.daysPlayed, f.currentRun, f.longestRun}) {
        if (!out.empty()) out += "\n";
        out += std::to_string(value);
    }
    out += "\n" + std::to_string(f.monthVerses) + " of " + std::to_string(f.monthDays);
    out += "\n" + std::to_string(f.milestonesEarned) + " of " + std::to_string(f.milestones);
    return out;
}

void StatisticsDialog::Refresh(const Figures& figures) {
    // Stored before anything is drawn because SelectBook, called at the end, takes the chosen
    // book's share from shown.
    shown = figures;
    std::string names = NamesColumn();
    std::string values = ValuesColumn(figures);
    if (splitFigures && namesText2 && valuesText2) {
        // The first half of the lines (the larger half) in the first column.
        const auto split = [](std::string& text) {
            const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
            size_t at = std::string::npos;
            size_t from = 0;
            // Finds the line break that ends the first half, rounded up: of 15 lines, 8 stay and 7
            // move. Text with too few breaks stays whole and the second column gets nothing.
            for (size_t i = 0; i < (lines + 1) / 2; ++i) {
                at = text.find('\n', from);
                if (at == std::string::npos) return std::string();
                from = at + 1;
            }
            std::string rest = text.substr(at + 1);
            // The break at the cut goes to neither half, so no column starts or ends with an empty
            // line.
            text.resize(at);
            return rest;
        };
        // Both texts have the same number of lines, so they are cut at the same row and each name
        // stays beside its value.
        namesText2->text = split(names);
        valuesText2->text = split(values);
    } else {
        // Clears what an earlier split left in the second column, as the first now holds every
        // line.
        if (namesText2) namesText2->text.clear();
        if (valuesText2) valuesText2->text.clear();
    }
    if (namesText) namesText->text = names;
    if (valuesText) valuesText->text = values;
    int32_t furthest = 1;
    for (int32_t w = 1; w <= BOOKS; ++w) {
        const size_t i = static_cast<size_t>(w - 1);
        if (i < bars.size() && bars[i]) bars[i]->fillAmount = figures.books[i];
        // The strict comparison keeps the earlier book on a tie, and book 1 when nothing is done
        // yet. The choice is made anew at each refresh.
        if (figures.books[i] > figures.books[static_cast<size_t>(furthest - 1)]) furthest = w;
    }
    SelectBook(furthest);
}

void StatisticsDialog::SelectBook(int32_t world) {
    // A number outside the chart is ignored and the earlier choice stays marked.
    if (world < 1 || world > BOOKS) return;
    chosenBook = world;
    for (size_t i = 0; i < barBacks.size(); ++i) {
        if (barBacks[i])
            barBacks[i]->color = i + 1 == static_cast<size_t>(world) ? chosenColor : barColor;
    }
    if (bookText) bookText->text = BookLine(world, shown);
}

std::string StatisticsDialog::BookLine(int32_t world, const Figures& figures) {
    if (world < 1 || world > BOOKS) return "";
    const size_t i = static_cast<size_t>(world - 1);
    // Rounded down so that 100% appears only for a finished book: 199 of 200 verses is 99.5 and
    // shows as 99%.
    const int percent = static_cast<int>(std::floor(figures.books[i] * 100.0f));
    return std::string(BookMakerEx::names[static_cast<size_t>(world)]) + ": " +
           std::to_string(percent) + "% of its verses";
}

void StatisticsDialog::ShowPage(bool books) {
    showingBooks = books;
    if (figuresPage) figuresPage->SetActive(!books);
    if (booksPage) booksPage->SetActive(books);
    auto paint = [this](engine::Image* face, engine::Text* label, bool chosen) {
        if (face) face->color = chosen ? tabFace : otherTabFace;
        if (label) label->color = chosen ? tabText : otherTabText;
    };
    paint(figuresTab.Get(), figuresTabText.Get(), !books);
    paint(booksTab.Get(), booksTabText.Get(), books);
}

void StatisticsDialog::SetSplitFigures(bool split) {
    if (split == splitFigures) return;
    // The flag is set first because Refresh reads it to decide where the lines go.
    splitFigures = split;
    Refresh(shown);
}

void StatisticsDialog::OnCloseClick() {
    // A press that arrives when the dialog is no longer showing neither plays the sound nor closes
    // it again.
    if (!isShowing) return;
    PlayButton();
    Close();
}

StatisticsDialog* StatisticsDialog::Open() {
    DialogController* controller = DialogController::instance();
    if (!controller || !controller->HasTemplate(DialogType::Statistics)) return nullptr;
    auto* dialog = dynamic_cast<StatisticsDialog*>(controller->GetDialog(DialogType::Statistics));
    if (!dialog) return nullptr;
    // The day is read once and passed on, so the milestones, the run and the month all refer to
    // the same day.
    const int32_t today = Statistics::Today();
    // What the stored counters reached before the milestones were kept counts as earned (quietly:
    // the screen shows the count).
    Milestones::Update(Milestones::StoredCounters(today), today, false);
    // Comes after the milestone update, so that the earned count read by Compute includes what was
    // just added, and before the dialog is shown, so that it opens already filled.
    dialog->Refresh(Compute(today));
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
