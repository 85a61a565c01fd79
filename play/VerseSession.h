#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "puzzle/VerseControllerEx.h"

class GameLevel;

// The verse in play, as one object with no widget in it: the level's batches and which of them
// have been drawn, the batch on screen and the word on offer, the rows of that batch found, the
// letters hints revealed, the hints bought and the extra words spelled in this verse. Input
// submits a spelled word here; the session decides what it is (a hidden word of the word on
// offer, a row already found, an extra word, a word the game does not take, no word) and raises
// one change per step, which the views (rows, wheel, verse strip, batch counter, bonus) draw.
// The play controller owns it for the life of a verse; the verse in progress is saved from it
// and restored into it.
//
// Batches and words are drawn at random among those not yet used (engine::Random), one batch on
// screen at a time and one word of it on offer; a word whose row an anagram already filled is
// used at once and the next one drawn.
class VerseSession {
  public:
    // What a spelled word is.
    enum class Verdict {
        // Nothing was spelled.
        Empty,
        // It fills the row of the word on offer (or of another row of the same letters).
        Found,
        // It is a row already found.
        AlreadyFound,
        // A row of the same letters while the word on offer is already answered: it stays
        // hidden for its own turn.
        Held,
        // It is a row of the batch of another length than the word on offer: nothing happens.
        OtherRow,
        // A word of the Bible's vocabulary that fills no row of the batch on screen.
        Extra,
        // A dictionary word that the game does not take.
        NotAccepted,
        // Not a word.
        NotAWord,
    };

    // One change of the verse, raised as it happens.
    struct Change {
        enum class Kind {
            // A batch is on screen now: `word` unused, `row` the batch's 1-based place in
            // drawing order, `letters` the number of batches.
            BatchShown,
            // The finished batch leaves the screen.
            BatchCleared,
            // A word is on offer (the wheel takes its letters).
            WordOffered,
            // A row is found: by a spelled word (its reveal plays) or by a hint's last letter.
            RowFound,
            // A hint revealed a letter of a row; `letters` is how many are revealed now.
            LetterRevealed,
            // An extra word was spelled.
            ExtraWord,
            // Every batch is used: the verse is complete.
            VerseComplete,
        };
        Kind kind;
        // The row in the batch on screen (-1 when none), or the batch's place (BatchShown).
        int row = -1;
        // The word concerned, lower case.
        std::string word = {};
        // Letters revealed (LetterRevealed), or the batch count (BatchShown).
        int letters = 0;
        // A row found by a hint rather than by spelling (no reveal plays).
        bool byHint = false;
        // A row or its letters as a saved verse left them: shown at once, with no animation,
        // sound or report.
        bool restored = false;
    };

    // The saved form of a verse in play: the batches as formed, the batches drawn (the last on
    // screen), the words drawn from it (the last on offer), the rows found and (row, letters)
    // revealed by hints in the rows not found.
    struct Saved {
        std::vector<std::vector<std::string>> batches;
        std::vector<int> usedBatches;
        std::vector<int> usedWords;
        std::vector<int> found;
        std::vector<std::pair<int, int>> hinted;
    };

    // The word lists that judge a word filling no row (lower case in, true when listed).
    struct Lexicon {
        std::function<bool(const std::string&)> isBibleWord;
        std::function<bool(const std::string&)> isDictionaryWord;
        // The pack's lists: the extra-word list and the general dictionary of the word's length.
        static Lexicon Pack();
    };

    // The largest batch: a saved state with a larger one does not fit the grid.
    static constexpr size_t MAX_ROWS = VerseControllerEx::MAX_SHORT_BATCH - 1;

    // One change per step of the verse.
    engine::Event<const Change&> onChange;

    explicit VerseSession(Lexicon lexicon = Lexicon::Pack());

    // Starts a level afresh: shuffles its hidden words, forms the batches, shows the first batch
    // and offers its first word.
    void Start(const GameLevel& level);
    // Takes up a saved verse of the level: shows its batch with the found rows and hinted
    // letters, then offers the saved word, or the next one when its row is found. False,
    // changing nothing and raising nothing, with the reason, when the state does not fit.
    bool Restore(const GameLevel& level, const Saved& saved, std::string* why = nullptr);
    // The verse's state as it stands now.
    Saved Save() const;

    // Judges a spelled word (any case) against the batch on screen and the word on offer.
    Verdict Submit(const std::string& spelled);
    // True when a hint can be sold now: a word is on offer, not answered, its row not found.
    bool CanHint() const;
    // Reveals the next letter of the word on offer's row (a hint bought); false when CanHint
    // is not. Its last letter finds the row.
    bool Hint();
    // Moves on after a found word: the next word of the batch, else the next batch, else the
    // verse is complete.
    void Next();

    // The word on offer, lower case (empty before the first and after the last).
    const std::string& CurrentWord() const { return currentWord_; }
    // The batch on screen, in row order.
    const std::vector<std::string>& Batch() const { return batch_; }
    // The batches as formed.
    const std::vector<std::vector<std::string>>& Batches() const { return batches_; }
    // Batches drawn so far, in drawing order (the last is on screen).
    const std::vector<int>& UsedBatches() const { return usedBatches_; }
    // Words drawn from the batch on screen (the last is on offer).
    const std::vector<int>& UsedWords() const { return usedWords_; }
    // The first row of a word in the batch on screen (any case), or -1.
    int RowOf(const std::string& word) const;
    // The row of the word on offer, or -1.
    int CurrentRow() const;
    // Whether a row of the batch on screen is found.
    bool RowFound(int row) const;
    // Letters of a row revealed: all once found, else those hints revealed.
    int RevealedLetters(int row) const;
    // The word on offer has been answered (its row found); cleared when the next is offered.
    bool Answered() const { return answered_; }
    // Every row of the batch on screen is found and no batch is left: the verse ends here.
    bool LastWordFound() const;
    // Every batch is used.
    bool Complete() const { return complete_; }
    // Words of the verse found: those of the batches before, and the rows found in this one.
    int WordsFound() const;
    // Hints bought in this verse (since it started or was taken up).
    int HintsBought() const { return hintsBought_; }
    // Extra words spelled in this verse, lower case, in order, each once.
    const std::vector<std::string>& Extras() const { return extras_; }
    // The words found so far (lower case, repeats kept): the earlier batches' and this one's.
    std::vector<std::string> FoundWords() const;

    // True when the word (any case) is in the general dictionary of its length.
    static bool IsDictionaryWord(const std::string& word);
    // True when the word (any case) is in the extra-word list of its length.
    static bool IsValidExtraWord(const std::string& word);

  private:
    void Raise(Change change);
    void NewBatch();
    void NewWord();
    void Offer();
    void ShowBatch();

    Lexicon lexicon_;
    std::vector<std::vector<std::string>> batches_;
    std::vector<int> usedBatches_;
    std::vector<int> usedWords_;
    std::vector<std::string> batch_;
    std::string currentWord_;
    std::vector<bool> found_;
    std::vector<int> hinted_;
    std::vector<std::string> extras_;
    int hintsBought_ = 0;
    bool answered_ = false;
    bool complete_ = false;
};
