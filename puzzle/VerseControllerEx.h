#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Current.h"
#include "puzzle/GameLevel.h"

// The word batching of the play screen. Load shuffles the level's hidden words and cuts them into
// batches (words of 2 to 5 letters in batches of 5 to 9, words of 6 and 7 letters in batches of
// 4); one batch at a time goes on screen as rows, and one word of it at a time goes on the wheel.
// Batches and words are drawn at random among those not yet used.
//
// The screen is reached through the hooks below, which the play controller connects to the word
// region, the wheel and itself; this keeps the batching free of the play screen's widgets.
class VerseControllerEx : public engine::Component, public engine::Current<VerseControllerEx> {
  public:
    // The hidden words of the level, shuffled.
    std::vector<std::string> allWords;
    // The batches, in the order they were formed.
    std::vector<std::vector<std::string>> batches;
    // Indexes into batches of the batches drawn so far, in drawing order.
    std::vector<int> usedBatchIDs;
    // Indexes into currentWordList of the words drawn so far from the batch on screen.
    std::vector<int> usedWordIDs;
    // The batch on screen.
    std::vector<std::string> currentWordList;
    // The word on offer, lower case as stored.
    std::string currentWord;
    // The letters put on the wheel: always the current word.
    std::string currentLetterPool;

    // Lays out a batch as rows, in row order (the word region's Load).
    std::function<void(const std::vector<std::string>&)> onLoadBatch;
    // Hides and empties every row (the word region's Clear).
    std::function<void()> onClearBatch;
    // Puts a word's letters on the wheel (the wheel's Load with pool and word).
    std::function<void(const std::string&, const std::string&)> onNewWord;
    // Every batch has been used: the level is complete (the play controller's OnComplete).
    std::function<void()> onLevelComplete;
    // Asked for each word drawn: true when its row is already revealed (an anagram of an earlier
    // word filled it). Such a word is used and complete at once, and the next one is drawn.
    std::function<bool(const std::string&)> isWordRevealed;

    // Builds the batches of the level and puts the first batch and word on screen.
    void Load(const GameLevel& gameLevel);
    // Offers the next word of the batch, or moves on to the next batch when it is used up.
    void GetNewWord();
    // Puts the next batch on screen, or reports the level complete when none is left.
    void GetNewBatch();
    // Forms batches from allWords, drawing the short batches' sizes from the shared generator.
    void BatchWords();
    // Takes up a verse left in the middle: the batches as they were formed, the batches drawn
    // (the last one on screen) and the words drawn from it (the last one on offer). Lays out the
    // batch on screen; the caller marks what was found, then offers the word (OfferCurrentWord)
    // or moves on (GetNewWord). False, changing nothing, when the state does not fit together.
    bool Resume(std::vector<std::vector<std::string>> formed, std::vector<int> usedBatches,
                std::vector<int> usedWords);
    // Puts the word on offer on the wheel again.
    void OfferCurrentWord();

    // The batch rules on a word list: short words (up to 5 letters) in batches whose sizes
    // drawSize gives (one draw per batch started), long words (6 or more) in batches of 4; each
    // batch ordered by length, then alphabetically. Short batches come first.
    static std::vector<std::vector<std::string>> FormBatches(const std::vector<std::string>& words,
                                                             const std::function<int()>& drawSize);
    // Smallest size of a short batch.
    static constexpr int MIN_SHORT_BATCH = 5;
    // One past the largest size of a short batch.
    static constexpr int MAX_SHORT_BATCH = 10;
    // Size of a long batch.
    static constexpr int LONG_BATCH = 4;
    // Longest word of a short batch.
    static constexpr int SHORT_WORD_MAX = 5;

  protected:
    // Publishes the instance.
    void Awake() override;
    // Withdraws the instance.
    void OnDestroy() override;
};
