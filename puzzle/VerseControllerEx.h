#pragma once

#include <functional>
#include <string>
#include <vector>

// The word batching rules of the play screen: a level's hidden words, shuffled, are cut into
// batches (words of 2 to 5 letters in batches of 5 to 9, words of 6 and 7 letters in batches of
// 4); one batch at a time goes on screen as rows, and one word of it at a time goes on the
// wheel. The verse in play (play/VerseSession) forms its batches with these rules and draws
// batches and words from them.
class VerseControllerEx {
  public:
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
};
