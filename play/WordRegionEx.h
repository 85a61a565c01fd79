#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class Compliment;
class LineWordEx;
class RowsLayout;
class TextPreview;

// The answer grid of the play screen and the judge of every spelled word. A batch of up to 4
// words is shown in the one-column grid, a larger one in the two-column grid. A spelled word is
// a new hidden word (its row is revealed), a hidden word already found, an extra word (counted by
// ExtraWord), a dictionary word that is not accepted, or no word. Hints reveal one letter of the
// current word's row for Const::HINT_COST coins.
class WordRegionEx : public engine::Component, public engine::Current<WordRegionEx> {
  public:
    // Batches of fewer words than this use the one-column grid.
    static constexpr size_t ONE_COLUMN_MAX = 4;
    // Rows a full grid needs before a completed grid earns a compliment.
    static constexpr size_t COMPLIMENT_ROWS = 6;
    // Raised when a row is complete at once (a hint filled it; the play controller moves on).
    static inline engine::Event<> onWordComplete;
    // Raised when the word on the wheel is answered (its row starts its reveal).
    static inline engine::Event<> onWordAnswered;
    // Raised when the rows change: a word found (true: keep it on disk at once) or a letter
    // bought (false: the debit that follows flushes the store).
    static inline engine::Event<bool> onRowsChanged;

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

    // Lays out one row per word of a new batch, in list order.
    void Load(const std::vector<std::string>& wordList);
    // Hides both grids and empties every row.
    void Clear();
    // Sizes the rows of the batch on show to the rows layout's area again (the screen was laid
    // out anew); which rows and cells show stays.
    void Refit();
    // Judges a spelled word (upper case, as the preview shows it).
    void CheckAnswer(const std::string& checkWord);
    // The hint button: one letter of the current word for HINT_COST coins, or the shop.
    void HintClick();
    // True when the word is in the general dictionary of its length.
    static bool IsDictionaryWord(const std::string& word);
    // True when the word is in the extra-word list of its length.
    static bool IsValidExtraWord(const std::string& word);
    // Reports a revealed row to the play controller; returns whether it is revealed.
    bool CheckWordComplete(LineWordEx* line);
    // Shows a compliment when every row of a full active grid is revealed.
    void CheckGameComplete();
    // Highlights the row of the given word and removes the highlight from the others.
    void HighlightCurrentWord(const std::string& currentWord);

    // True when the row of a word of the batch on screen is already revealed (an anagram spelled
    // out of turn revealed it); such a word is complete the moment it is drawn.
    bool IsRevealed(const std::string& word) const;
    // True while the one-column grid is the one shown.
    bool InOneColumn() const;
    // The rows of the grid shown.
    const std::vector<LineWordEx*>& ActiveLines() const;
    // Number of rows of the batch on screen.
    size_t batchSize = 0;
    // The word on the wheel has been answered (a row revealed for it, or its last letter
    // bought); cleared when the next word goes on the wheel. One word, one completion report.
    bool currentAnswered = false;

  protected:
    // Publishes the instance.
    void Awake() override;
    // Withdraws the instance.
    void OnDestroy() override;

  private:
    LineWordEx* FindRow(const std::string& upperWord) const;
};
