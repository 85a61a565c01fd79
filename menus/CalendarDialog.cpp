/*
 * Paints the month grid and the panel of the chosen day from the daily verse records. Open fetches
 * the dialog and calls Refresh, which fixes today, paints the cells and ends in Choose; Choose
 * moves the ring and fills the panel. A tap on a cell comes back to Choose through OnCellClick,
 * and OnPlayClick hands the chosen day to DailyVersePlay. Days travel as day numbers, and taps are
 * judged against the today that Refresh stored.
 */
#include "menus/CalendarDialog.h"

#include <array>

#include "content/VerseOfTheDay.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/DailyVersePlay.h"
#include "progress/DailyVerses.h"
#include "progress/Statistics.h"
#include "ui/DialogController.h"

namespace {

constexpr std::array<const char*, 12> MONTHS{"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};

}  // namespace

// The order of the tests matters: a day of another month is Blank whatever its record, today is
// settled before days are compared, and a later day is Ahead even if it is recorded as done. What
// remains is past, so undone there means Missed.
CalendarDialog::DayState CalendarDialog::StateOf(int32_t day, int32_t today) {
    if (DailyVerses::MonthOf(day) != DailyVerses::MonthOf(today)) return DayState::Blank;
    const bool done = DailyVerses::IsDone(day);
    if (day == today) return done ? DayState::TodayDone : DayState::Today;
    if (day > today) return DayState::Ahead;
    return done ? DayState::Done : DayState::Missed;
}

int32_t CalendarDialog::CellOf(int32_t day) {
    const int32_t first = DailyVerses::FirstDay(DailyVerses::MonthOf(day));
    // If the month's first day has weekday 4, the 10th lies 9 days after it and gets cell 13, the
    // last of the second row.
    return DailyVerses::Weekday(first) + (day - first);
}

std::string CalendarDialog::MonthTitle(int32_t day) {
    const DailyVerses::Month m = DailyVerses::MonthOf(day);
    // Months count from 1 and the table from 0.
    return std::string(MONTHS[static_cast<size_t>(m.month - 1)]) + " " + std::to_string(m.year);
}

void CalendarDialog::Refresh(int32_t day) {
    today = day;
    const DailyVerses::Month month = DailyVerses::MonthOf(today);
    const int32_t first = DailyVerses::FirstDay(month);
    const int32_t days = DailyVerses::DaysIn(month);
    const int32_t offset = DailyVerses::Weekday(first);
    if (titleText) titleText->text = MonthTitle(today);
    for (int32_t cell = 0; cell < CELLS && cell < static_cast<int32_t>(faces.size()); ++cell) {
        // The day of the month counted from 0. With an offset of 4 and 30 days, cell 3 gives -1
        // and is hidden, cell 4 shows "1", cell 33 shows "30" and cell 34 is hidden again.
        const int32_t d = cell - offset;
        const bool inMonth = d >= 0 && d < days;
        const size_t i = static_cast<size_t>(cell);
        const DayState state = inMonth ? StateOf(first + d, today) : DayState::Blank;
        // The state's number picks the colour, so both colour lists must follow the order of
        // DayState. A list that is too short leaves the colour as it was.
        const size_t s = static_cast<size_t>(state);
        if (auto* face = faces[i].Get()) {
            face->gameObject()->SetActive(inMonth);
            if (s < faceColors.size()) face->color = faceColors[s];
        }
        if (i < numbers.size()) {
            if (auto* n = numbers[i].Get()) {
                n->text = inMonth ? std::to_string(d + 1) : "";
                if (s < numberColors.size()) n->color = numberColors[s];
            }
        }
    }
    if (countText) {
        countText->text = std::to_string(DailyVerses::DoneCount(month)) + " of " +
                          std::to_string(days) + " days this month";
    }
    // Comes last because Choose compares against the today set above; it also drops a choice left
    // from an earlier opening.
    Choose(today);
}

void CalendarDialog::Choose(int32_t day) {
    if (DailyVerses::MonthOf(day) != DailyVerses::MonthOf(today)) return;
    chosen = day;
    const int32_t chosenCell = CellOf(day);
    // Goes through all the rings, so the one of the previous choice is switched off too.
    for (size_t i = 0; i < rings.size(); ++i) {
        if (auto* ring = rings[i].Get()) {
            ring->gameObject()->SetActive(static_cast<int32_t>(i) == chosenCell);
        }
    }
    const auto verse = VerseOfTheDay::ForDate(VerseOfTheDay::FromDays(day));
    const DayState state = StateOf(day, today);
    // Both are needed: the calendar may allow a day for which the pack holds no verse.
    const bool playable = verse && DailyVerses::CanPlay(day, today);
    if (referenceText) {
        const DailyVerses::Month m = DailyVerses::MonthOf(day);
        const std::string date = std::to_string(DailyVerses::DayOfMonth(day)) + " " +
                                 MONTHS[static_cast<size_t>(m.month - 1)];
        referenceText->text = verse ? date + " \u2013 " + VerseOfTheDay::Reference(*verse) : date;
    }
    if (verseText) {
        if (!verse) {
            verseText->text = "No verse of the day in this pack.";
        } else if (state == DayState::Done || state == DayState::TodayDone) {
            verseText->text = verse->text;
        } else if (state == DayState::Ahead) {
            verseText->text = "This verse comes on its day.";
        } else if (state == DayState::Today) {
            verseText->text = "Today's verse: play it to mark the day.";
        } else {
            verseText->text = "Missed: play it now to fill the day.";
        }
    }
    if (auto* play = playButton.Get()) play->gameObject()->SetActive(playable);
}

void CalendarDialog::OnCellClick(int32_t cell) {
    const DailyVerses::Month month = DailyVerses::MonthOf(today);
    const int32_t first = DailyVerses::FirstDay(month);
    // Undoes CellOf. A tap on a cell before the 1st or after the last day ends here, before the
    // button sound.
    const int32_t d = cell - DailyVerses::Weekday(first);
    if (d < 0 || d >= DailyVerses::DaysIn(month)) return;
    PlayButton();
    Choose(first + d);
}

void CalendarDialog::OnPlayClick() {
    // Asked again at the tap, so a press on a dialog no longer showing, or on a day that cannot be
    // played, does nothing.
    if (!isShowing || !DailyVerses::CanPlay(chosen, today)) return;
    const auto verse = VerseOfTheDay::ForDate(VerseOfTheDay::FromDays(chosen));
    if (!verse) return;
    PlayButton();
    DailyVersePlay::Start(*verse, chosen);
}

void CalendarDialog::OnCloseClick() {
    if (!isShowing) return;
    PlayButton();
    Close();
}

CalendarDialog* CalendarDialog::Open() {
    DialogController* controller = DialogController::instance();
    if (!controller || !controller->HasTemplate(DialogType::Calendar)) return nullptr;
    auto* dialog = dynamic_cast<CalendarDialog*>(controller->GetDialog(DialogType::Calendar));
    if (!dialog) return nullptr;
    // Filled before it is shown, so the dialog opens with this month's content and today chosen.
    dialog->Refresh(Statistics::Today());
    controller->ShowDialog(dialog, DialogShow::STACK);
    return dialog;
}
