/*
 * Cuts a level's hidden words into batches and offers them one word at a time in random order.
 * Load forms the batches and starts GetNewBatch, which lays one out and calls GetNewWord; when a
 * batch is used up, GetNewWord goes back to GetNewBatch, until the level is reported complete. The
 * two lists of used indices record the progress, and Resume restores them instead of drawing.
 * Connect the hooks before Load or Resume, as a hook that is not set is skipped.
 */
#include "puzzle/VerseControllerEx.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void VerseControllerEx::Awake() {
    MakeCurrent(this);
}

void VerseControllerEx::OnDestroy() {
    ForgetCurrent(this);
}

void VerseControllerEx::Load(const GameLevel& gameLevel) {
    allWords = gameLevel.RegularWords();
    // Fisher-Yates from the end.
    for (int n = static_cast<int>(allWords.size()); n >= 2; --n) {
        // Range leaves out its upper bound, so k runs from 0 to n - 1 and a word may stay in
        // place.
        int k = engine::Random::Range(0, n);
        std::swap(allWords[k], allWords[n - 1]);
    }
    batches.clear();
    usedBatchIDs.clear();
    usedWordIDs.clear();
    currentWordList.clear();
    BatchWords();
    GetNewBatch();
}

std::vector<std::vector<std::string>> VerseControllerEx::FormBatches(
    const std::vector<std::string>& words, const std::function<int()>& drawSize) {
    std::vector<std::vector<std::string>> out;
    auto close = [&out](std::vector<std::string>& batch) {
        std::sort(batch.begin(), batch.end());
        // Being stable, the sort by length keeps the alphabetical order among equal lengths: tree,
        // sea, ark becomes ark, sea, tree.
        std::stable_sort(
            batch.begin(), batch.end(),
            [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
        out.push_back(std::move(batch));
        batch.clear();
    };

    std::vector<std::string> batch;
    size_t target = static_cast<size_t>(drawSize());
    for (const std::string& w : words) {
        if (w.size() > static_cast<size_t>(SHORT_WORD_MAX)) continue;
        // A batch closes only when a further short word arrives, so an exact fit draws no extra
        // size: 12 short words with draws of 5 and 9 give batches of 5 and 7. Sizes must be
        // positive; a first draw of 0 would put out an empty batch.
        if (batch.size() >= target) {
            close(batch);
            target = static_cast<size_t>(drawSize());
        }
        batch.push_back(w);
    }
    if (!batch.empty()) close(batch);

    for (const std::string& w : words) {
        if (w.size() <= static_cast<size_t>(SHORT_WORD_MAX)) continue;
        if (batch.size() >= static_cast<size_t>(LONG_BATCH)) close(batch);
        batch.push_back(w);
    }
    if (!batch.empty()) close(batch);
    return out;
}

void VerseControllerEx::BatchWords() {
    batches = FormBatches(allWords,
                          [] { return engine::Random::Range(MIN_SHORT_BATCH, MAX_SHORT_BATCH); });
}

void VerseControllerEx::GetNewBatch() {
    const int count = static_cast<int>(batches.size());
    int r = 0;
    while (true) {
        r = engine::Random::Range(0, count);
        // This test ends the loop: with all batches used, each further draw would be rejected. It
        // also completes a level without hidden words at once.
        if (static_cast<int>(usedBatchIDs.size()) >= count) {
            if (onLevelComplete) onLevelComplete();
            return;
        }
        if (!Contains(usedBatchIDs, r)) break;
    }
    currentWordList = batches[r];
    usedWordIDs.clear();
    usedBatchIDs.push_back(r);
    // The rows must be laid out before GetNewWord asks whether a word's row is revealed.
    if (onLoadBatch) onLoadBatch(currentWordList);
    GetNewWord();
}

void VerseControllerEx::GetNewWord() {
    const int count = static_cast<int>(currentWordList.size());
    int i = 0;
    while (true) {
        i = engine::Random::Range(0, count);
        if (static_cast<int>(usedWordIDs.size()) >= count) {
            if (onClearBatch) onClearBatch();
            GetNewBatch();
            // GetNewBatch has already offered a word or reported completion, and i belongs to the
            // old list.
            return;
        }
        if (Contains(usedWordIDs, i)) continue;
        if (isWordRevealed && isWordRevealed(currentWordList[i])) {
            // Never left on the wheel as a dead end: it is complete, with nothing to find or buy.
            usedWordIDs.push_back(i);
            engine::Log::Info("VerseControllerEx: \"" + currentWordList[i] +
                              "\" is already revealed; the next word is drawn");
            continue;
        }
        break;
    }
    currentWord = currentWordList[i];
    usedWordIDs.push_back(i);
    OfferCurrentWord();
}

void VerseControllerEx::OfferCurrentWord() {
    currentLetterPool = currentWord;
    if (onNewWord)
        onNewWord(currentLetterPool, currentWord);
    else
        engine::Log::Warning("VerseControllerEx: no wheel to take the word " + currentWord);
}

namespace {

// Indices all in [0, size), none twice, at least one.
bool DistinctIndices(const std::vector<int>& ids, size_t size) {
    // Resume calls back() on both lists, so an empty one is refused.
    if (ids.empty()) return false;
    std::vector<bool> seen(size, false);
    for (int id : ids) {
        if (id < 0 || static_cast<size_t>(id) >= size || seen[static_cast<size_t>(id)]) {
            return false;
        }
        seen[static_cast<size_t>(id)] = true;
    }
    return true;
}

}  // namespace

bool VerseControllerEx::Resume(std::vector<std::vector<std::string>> formed,
                               std::vector<int> usedBatches, std::vector<int> usedWords) {
    if (!DistinctIndices(usedBatches, formed.size())) return false;
    const std::vector<std::string>& onScreen = formed[static_cast<size_t>(usedBatches.back())];
    if (!DistinctIndices(usedWords, onScreen.size())) return false;
    // State changes only from here on, after both lists have passed. allWords is rebuilt in batch
    // order, not in the shuffled order.
    allWords.clear();
    for (const auto& batch : formed) allWords.insert(allWords.end(), batch.begin(), batch.end());
    batches = std::move(formed);
    usedBatchIDs = std::move(usedBatches);
    usedWordIDs = std::move(usedWords);
    currentWordList = batches[static_cast<size_t>(usedBatchIDs.back())];
    currentWord = currentWordList[static_cast<size_t>(usedWordIDs.back())];
    if (onLoadBatch) onLoadBatch(currentWordList);
    return true;
}
