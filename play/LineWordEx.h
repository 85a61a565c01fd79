#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class Cell;

// One answer row of the word grid: a fixed set of at least 7 cells (its children), of which the
// first n hold an n-letter hidden word. A solved word is revealed letter by letter, 0.1 seconds
// apart, in reading order (from the end for right-to-left rows); a hint reveals the next hidden
// letter. The row counts as revealed from the moment the reveal starts.
class LineWordEx : public engine::Component {
  public:
    // Seconds between two letters of a reveal.
    static constexpr float LETTER_DELAY = 0.1f;
    // Letter scale of a row of the one-column grid.
    static constexpr float ONE_COLUMN_SCALE = 0.75f;
    // Letter scale of a row of the two-column grid.
    static constexpr float TWO_COLUMN_SCALE = 0.6f;

    // The hidden word in upper case.
    std::string answer;
    // The cells in child order, filled at the first Build.
    std::vector<Cell*> cells;
    // Length of answer at the last Build.
    int32_t numLetters = 0;
    // The whole word is revealed.
    bool isShown = false;
    // Reveals run right to left.
    bool RTL = false;

    // Prepares the row for answer (the first parameter is not used: the row's RTL holds).
    void Build(bool rtl, bool inOneC);
    // Empties and hides every cell.
    void ClearCells();
    // Switches every cell to its highlight look.
    void Highlight();
    // Switches every cell back to its normal look.
    void Unhighlight();
    // Marks the row revealed and starts the letter flights.
    void ShowAnswer();
    // Reveals the next hidden letter with a pop.
    void ShowHint();
    // Letters of the word revealed so far (all of them once the row is revealed).
    int32_t RevealedLetters() const;
    // Shows the first letters in hint order at once, without animation (a verse taken up again);
    // all of them mark the row revealed.
    void RestoreLetters(int32_t letters);

  private:
    engine::Routine Reveal();
};
