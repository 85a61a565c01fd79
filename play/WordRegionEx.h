#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class Compliment;
class LineWordEx;
class RowsLayout;
class TextPreview;
class VerseSession;

// The answer grid of the play screen: a view of the verse in play (VerseSession). A batch of up
// to 4 words is shown in the one-column grid, a larger one in the two-column grid. A spelled
// word goes to the session, which judges it; the grid shows the verdict: a new hidden word's row
// revealed, a row already found, an extra word (counted by ExtraWord), a dictionary word that is
// not accepted, or no word. Hints buy one letter of the word on offer for Const::HINT_COST coins
// from the session. The rows draw the session's state as the play controller passes its changes.
class WordRegionEx : public engine::Component, public engine::Current<WordRegionEx> {
  public:
    // Batches of fewer words than this use the one-column grid.
    static constexpr size_t ONE_COLUMN_MAX = 4;
    // Rows a full grid needs before a completed grid earns a compliment.
    static constexpr size_t COMPLIMENT_ROWS = 6;

    // The one-column grid; its rows are lines1.
    engine::Ref<engine::GameObject> oneC;
    // The two-column grid; its rows are lines2.
    engine::Ref<engine::GameObject> twoC;
    // The preview of the spelled word.
    engine::Ref<TextPreview> textPreview;
    // The praise pop-up.
    engine::Ref<Compliment> compliment;
    // Sizes the cells of each batch to the rows' area (may be empty: the built sizes stay).
    engine::Ref<RowsLayout> rowsLayout;
    // The rows of the one-column grid, in screen order.
    std::vector<LineWordEx*> lines1;
    // The rows of the two-column grid, in screen order.
    std::vector<LineWordEx*> lines2;
    // Number of rows of the batch on screen.
    size_t batchSize = 0;

    // The verse in play the grid judges words with and draws (the play controller's; may be
    // null: spelled words and hints then do nothing).
    void Attach(VerseSession* session);
    // Lays out one row per word of a new batch, in list order.
    void Load(const std::vector<std::string>& wordList);
    // Hides both grids and empties every row.
    void Clear();
    // Sizes the rows of the batch on show to the rows layout's area again (the screen was laid
    // out anew); which rows and cells show stays.
    void Refit();
    // Hands a spelled word (as the preview shows it) to the session and shows its verdict.
    void CheckAnswer(const std::string& checkWord);
    // The hint button: one letter of the word on offer for HINT_COST coins, or the shop.
    void HintClick();
    // A row found by its spelled word: the answer colour, the letters' flight, the praise for
    // the grid's last row and the match sound.
    void RevealRow(int row);
    // A hint revealed a row's next letter, with a pop.
    void HintRow(int row);
    // A row as a saved verse left it: its first letters shown at once.
    void RestoreRow(int row, int letters);
    // Shows a compliment when every row of a full active grid is revealed.
    void CheckGameComplete();
    // Highlights the row of the given word and removes the highlight from the others.
    void HighlightCurrentWord(const std::string& currentWord);
    // True while the one-column grid is the one shown.
    bool InOneColumn() const;
    // The rows of the grid shown.
    const std::vector<LineWordEx*>& ActiveLines() const;
    // The row at an index of the batch on screen, or null.
    LineWordEx* Row(int row) const;

  protected:
    // Publishes the instance.
    void Awake() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    VerseSession* session_ = nullptr;
};
