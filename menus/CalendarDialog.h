#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The month's calendar of verses of the day, opened from Home: the days of this month in weeks
// from Monday, each done (its verse finished), missed (gone by undone), today or still to come,
// with the month's count toward the full-month milestone. A tap on a day shows its verse's
// reference; a done day's verse can be read again, and an undone day of this month up to today
// can be played (its verse on the play screen; finishing it marks the day and pays it once).
class CalendarDialog : public Dialog {
  public:
    // Cells of the month grid (six weeks of seven days).
    static constexpr int32_t CELLS = 42;

    // How a day of the grid looks.
    enum class DayState { Blank, Done, Missed, Today, TodayDone, Ahead };

    // The title label (the month's name).
    engine::Ref<engine::Text> titleText;
    // Per cell: its face, the ring marking the chosen day and the day's number.
    std::vector<engine::Ref<engine::Image>> faces;
    std::vector<engine::Ref<engine::Image>> rings;
    std::vector<engine::Ref<engine::Text>> numbers;
    // The month's count ("12 of 31 days").
    engine::Ref<engine::Text> countText;
    // The chosen day's reference, its verse (or what it waits for) and its Play button.
    engine::Ref<engine::Text> referenceText;
    engine::Ref<engine::Text> verseText;
    engine::Ref<engine::Button> playButton;
    // Face colours and number colours by DayState.
    std::vector<engine::Color> faceColors;
    std::vector<engine::Color> numberColors;

    // The month shown (today's) and the chosen day (days since 1970-01-01).
    int32_t today = 0;
    int32_t chosen = 0;

    // The state of a day of today's month on the calendar.
    static DayState StateOf(int32_t day, int32_t today);
    // The grid cell of a day of its month (Monday-first weeks).
    static int32_t CellOf(int32_t day);
    // "January 2027".
    static std::string MonthTitle(int32_t day);

    // Shows today's month and chooses today.
    void Refresh(int32_t today);
    // Chooses a day of the month shown (ignored outside it).
    void Choose(int32_t day);
    // The grid cell's tap.
    void OnCellClick(int32_t cell);
    // Plays the chosen day's verse when it can be played.
    void OnPlayClick();
    // The close button's handler.
    void OnCloseClick();

    // Opens the scene's calendar on today's month; null when it has none.
    static CalendarDialog* Open();
};
