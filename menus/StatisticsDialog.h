#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "ui/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The statistics screen, opened from Home: verses finished in each mode (the classic position
// and the random modes' progress as the game stores them; a level of two verses counts two,
// from the catalogue's list of such levels) and of the day, words found, extra
// words, hints, coins earned and spent, days played with the current and longest run of
// consecutive days (one missed day a week forgiven), this month's verses of the day, the
// milestones earned, and a chart of the 66 books, one bar each filled by the share of the book's
// verses done (the classic position or the book mode, whichever is further), grouped and
// labelled by division. A tap on a bar names its book and its share under the chart. The figures
// and the books are two pages behind two tabs; a wide card sets each page in two columns.
class StatisticsDialog : public Dialog {
  public:
    // Books in the chart.
    static constexpr int32_t BOOKS = 66;

    // Everything the screen shows.
    struct Figures {
        int32_t classicVerses = 0;
        int32_t chapterVerses = 0;
        int32_t bookVerses = 0;
        int32_t bibleVerses = 0;
        int32_t dailyVerses = 0;
        int32_t wordsFound = 0;
        int32_t extraWords = 0;
        int32_t hintsUsed = 0;
        int32_t coinsEarned = 0;
        int32_t coinsSpent = 0;
        int32_t daysPlayed = 0;
        // The run that can still go on today (DayRun::Standing), else 0.
        int32_t currentRun = 0;
        int32_t longestRun = 0;
        // This month's verses of the day done and its days.
        int32_t monthVerses = 0;
        int32_t monthDays = 31;
        // Milestones earned and all of them.
        int32_t milestonesEarned = 0;
        int32_t milestones = 0;
        // Share of each book's verses done, 0 to 1; index = world - 1.
        std::array<float, BOOKS> books{};
        // Each book's verses done (the further of the classic position and the book mode) and
        // its verses; index = world - 1.
        std::array<int32_t, BOOKS> bookVersesDone{};
        std::array<int32_t, BOOKS> bookVersesTotal{};
    };

    // The label of the figure names (one a line).
    engine::Ref<engine::Text> namesText;
    // The label of the figures (one a line, beside their names).
    engine::Ref<engine::Text> valuesText;
    // A second column of names and figures, where a wide card splits the figures in two (set
    // in the scene; may be empty).
    engine::Ref<engine::Text> namesText2;
    engine::Ref<engine::Text> valuesText2;
    // The figures are split over the two columns.
    bool splitFigures = false;
    // The fill of each book's bar, index = world - 1.
    std::vector<engine::Ref<engine::Image>> bars;
    // The background of each book's bar, index = world - 1.
    std::vector<engine::Ref<engine::Image>> barBacks;
    // The background colour of a bar, and of the chosen one.
    engine::Color barColor;
    engine::Color chosenColor;
    // The book named under the chart (1-66).
    int32_t chosenBook = 1;
    // The line under the chart naming the chosen book.
    engine::Ref<engine::Text> bookText;
    // The two pages, one shown at a time (set in the scene; may be empty), and the tabs' faces
    // and labels that switch them.
    engine::Ref<engine::GameObject> figuresPage;
    engine::Ref<engine::GameObject> booksPage;
    engine::Ref<engine::Image> figuresTab, booksTab;
    engine::Ref<engine::Text> figuresTabText, booksTabText;
    // A tab's face and label colours, chosen and not.
    engine::Color tabFace, tabText, otherTabFace, otherTabText;
    // The books' page is the one shown.
    bool showingBooks = false;
    // The figures shown.
    Figures shown;

    // Reads every figure from the store and the random-mode progress.
    static Figures Compute(int32_t today);
    // Levels before the classic position of a world (all of them once it is completed).
    static int32_t ClassicDoneLevels(int32_t world);
    // Verses of those levels (a two-verse level counts two).
    static int32_t ClassicDoneVerses(int32_t world);
    // The names column and the values column of the figures.
    static std::string NamesColumn();
    static std::string ValuesColumn(const Figures& figures);

    // Shows the figures and the chart.
    void Refresh(const Figures& figures);
    // Names a book (1-66) and its share under the chart, and marks its bar.
    void SelectBook(int32_t world);
    // The line naming a book and its share ("Genesis: 12% of its verses").
    static std::string BookLine(int32_t world, const Figures& figures);
    // Shows the figures' page or the books' page, and marks its tab.
    void ShowPage(bool books);
    // Splits the figures over the two columns (a wide card) or keeps them in the first.
    void SetSplitFigures(bool split);
    // The close button's handler.
    void OnCloseClick();

    // Opens the scene's statistics screen with today's figures; null when it has none.
    static StatisticsDialog* Open();
};
