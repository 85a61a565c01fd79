/*
 * Holds the rules and state of one verse and announces changes through onChange. Start or Restore
 * sets up the batches; NewBatch draws a batch, NewWord draws a word from it and Offer announces
 * that word. When a batch has no undrawn word left, NewWord passes control back to NewBatch, until
 * no batch is left either and the verse is complete. Submit and Hint mark rows found but do not
 * move on: the caller does that with Next. found_ and hinted_ run parallel to batch_, and the last
 * entries of usedBatches_ and usedWords_ name the batch on screen and the word on offer.
 */
#include "play/VerseSession.h"

#include <algorithm>
#include <cctype>

#include "content/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "puzzle/GameLevel.h"
#include "puzzle/VerseControllerEx.h"

namespace {

std::string Lower(std::string s) {
    // The cast matters because std::tolower is undefined for negative char values other than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Indices all in [0, size), none twice, at least one.
bool DistinctIndices(const std::vector<int>& ids, size_t size) {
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

// Why a saved state does not fit the level; empty when it does.
std::string Misfit(const VerseSession::Saved& saved, const GameLevel& level) {
    std::vector<std::string> stored;
    for (const auto& batch : saved.batches) {
        if (batch.empty() || batch.size() > VerseSession::MAX_ROWS) {
            return "a batch does not fit the grid";
        }
        stored.insert(stored.end(), batch.begin(), batch.end());
    }
    std::vector<std::string> words = level.RegularWords();
    // Sorting both lists compares the words with their repeats but ignores how they were grouped.
    // For a level of a, b, b the batches {b} and {a, b} pass, while {a, b} alone fails.
    std::sort(stored.begin(), stored.end());
    std::sort(words.begin(), words.end());
    if (stored != words) return "the batches are not the level's words";
    // The last index is checked here because it selects onScreen just below; the full check of the
    // drawn indices comes at the end.
    if (saved.usedBatches.empty() || saved.usedBatches.back() < 0 ||
        static_cast<size_t>(saved.usedBatches.back()) >= saved.batches.size()) {
        return "no batch on screen";
    }
    const auto& onScreen = saved.batches[static_cast<size_t>(saved.usedBatches.back())];
    // Found rows are marked here and the hint loop reads the marks, so a row listed as both found
    // and hinted is refused. Save writes a row to one list or the other.
    std::vector<bool> seen(onScreen.size(), false);
    for (int row : saved.found) {
        if (row < 0 || static_cast<size_t>(row) >= onScreen.size() ||
            seen[static_cast<size_t>(row)])
            return "a found row is not a row of the batch";
        seen[static_cast<size_t>(row)] = true;
    }
    for (const auto& [row, letters] : saved.hinted) {
        // A hint count must leave at least one letter hidden: a five-letter word allows 1 to 4,
        // because the fifth hint makes Hint mark the row as found.
        if (row < 0 || static_cast<size_t>(row) >= onScreen.size() ||
            seen[static_cast<size_t>(row)] || letters < 1 ||
            static_cast<size_t>(letters) >= onScreen[static_cast<size_t>(row)].size()) {
            return "a hinted row is not a row of the batch";
        }
    }
    // Both lists must also be non-empty, which Restore relies on when it calls back() on them.
    if (!DistinctIndices(saved.usedBatches, saved.batches.size()) ||
        !DistinctIndices(saved.usedWords, onScreen.size())) {
        return "its drawn batches and words do not fit";
    }
    return {};
}

}  // namespace

VerseSession::Lexicon VerseSession::Lexicon::Pack() {
    return {[](const std::string& w) { return IsValidExtraWord(w); },
            [](const std::string& w) { return IsDictionaryWord(w); }};
}

bool VerseSession::IsDictionaryWord(const std::string& word) {
    // Single letters are refused before the lookup, here and for extra words.
    if (word.size() < 2) return false;
    return Zenivo::Utils::InDictionaryCollection(word);
}

bool VerseSession::IsValidExtraWord(const std::string& word) {
    if (word.size() < 2) return false;
    return Zenivo::Utils::InWordCollection(word);
}

VerseSession::VerseSession(Lexicon lexicon) : lexicon_(std::move(lexicon)) {}

void VerseSession::Raise(Change change) {
    onChange.Invoke(change);
}

void VerseSession::Start(const GameLevel& level) {
    std::vector<std::string> words = level.RegularWords();
    // Fisher-Yates from the end.
    for (int n = static_cast<int>(words.size()); n >= 2; --n) {
        // Position n - 1 receives a word from the first n and is not touched again. The shuffle,
        // the batch sizes and the later draws use the same generator, so changing the number or
        // order of draws changes what a seeded run deals.
        int k = engine::Random::Range(0, n);
        std::swap(words[k], words[n - 1]);
    }
    batches_ = VerseControllerEx::FormBatches(words, [] {
        return engine::Random::Range(VerseControllerEx::MIN_SHORT_BATCH,
                                     VerseControllerEx::MAX_SHORT_BATCH);
    });
    // The old draws must be gone before NewBatch runs: it appends to usedBatches_ and skips what
    // is listed there, so leftovers would cost the new verse some of its batches.
    usedBatches_.clear();
    usedWords_.clear();
    batch_.clear();
    currentWord_.clear();
    extras_.clear();
    hintsBought_ = 0;
    answered_ = false;
    complete_ = false;
    NewBatch();
}

bool VerseSession::Restore(const GameLevel& level, const Saved& saved, std::string* why) {
    // The whole state is checked before a field is written, so a refusal leaves the session as it
    // was. The indexing below depends on this check.
    const std::string misfit = Misfit(saved, level);
    if (!misfit.empty()) {
        if (why) *why = misfit;
        return false;
    }
    batches_ = saved.batches;
    usedBatches_ = saved.usedBatches;
    usedWords_ = saved.usedWords;
    batch_ = batches_[static_cast<size_t>(usedBatches_.back())];
    currentWord_ = batch_[static_cast<size_t>(usedWords_.back())];
    found_.assign(batch_.size(), false);
    hinted_.assign(batch_.size(), 0);
    for (int row : saved.found) found_[static_cast<size_t>(row)] = true;
    for (const auto& [row, letters] : saved.hinted) hinted_[static_cast<size_t>(row)] = letters;
    // Extra words and the number of hints bought are not part of Saved, so they start again from
    // nothing.
    extras_.clear();
    hintsBought_ = 0;
    answered_ = false;
    complete_ = false;
    // The rows are announced before a word is offered, so listeners have the batch in place first.
    ShowBatch();
    // The word on offer was found: play goes on with the next one.
    if (found_[static_cast<size_t>(usedWords_.back())]) {
        // This may go further than one word: if the whole batch was found it leads to a new batch,
        // or to the end of the verse.
        NewWord();
    } else {
        Offer();
    }
    return true;
}

VerseSession::Saved VerseSession::Save() const {
    Saved saved;
    saved.batches = batches_;
    saved.usedBatches = usedBatches_;
    saved.usedWords = usedWords_;
    for (size_t i = 0; i < batch_.size(); ++i) {
        // Found takes precedence, so the hint count of a found row is dropped; RevealedLetters
        // does not need it.
        if (found_[i]) {
            saved.found.push_back(static_cast<int>(i));
        } else if (hinted_[i] > 0) {
            saved.hinted.emplace_back(static_cast<int>(i), hinted_[i]);
        }
    }
    return saved;
}

void VerseSession::ShowBatch() {
    // Carries the number of batches drawn so far and the total, such as 2 and 5 for the second of
    // five. The loop after it reports something only for a restored batch, since NewBatch has just
    // reset both lists.
    Raise({Change::Kind::BatchShown, static_cast<int>(usedBatches_.size()), {},
           static_cast<int>(batches_.size())});
    for (size_t i = 0; i < batch_.size(); ++i) {
        if (found_[i]) {
            Raise({Change::Kind::RowFound, static_cast<int>(i), batch_[i], 0, true, true});
        } else if (hinted_[i] > 0) {
            Raise({Change::Kind::LetterRevealed, static_cast<int>(i), batch_[i], hinted_[i], false,
                   true});
        }
    }
}

void VerseSession::NewBatch() {
    const int count = static_cast<int>(batches_.size());
    int r = 0;
    while (true) {
        r = engine::Random::Range(0, count);
        // The end test sits inside the loop and ahead of the repeat test; without it the loop
        // would never end once each batch is used. The draw above comes first, so even completing
        // the verse consumes one.
        if (static_cast<int>(usedBatches_.size()) >= count) {
            currentWord_.clear();
            complete_ = true;
            Raise({Change::Kind::VerseComplete});
            return;
        }
        if (!Contains(usedBatches_, r)) break;
    }
    batch_ = batches_[static_cast<size_t>(r)];
    // Word indices refer to the rows of one batch, so they have no meaning in the next.
    usedWords_.clear();
    usedBatches_.push_back(r);
    found_.assign(batch_.size(), false);
    hinted_.assign(batch_.size(), 0);
    ShowBatch();
    NewWord();
}

void VerseSession::NewWord() {
    const int count = static_cast<int>(batch_.size());
    int i = 0;
    while (true) {
        i = engine::Random::Range(0, count);
        if (static_cast<int>(usedWords_.size()) >= count) {
            // Raised while batch_ still holds the cleared batch. NewBatch then replaces it and
            // calls NewWord itself, so the word is already offered when this returns.
            Raise({Change::Kind::BatchCleared});
            NewBatch();
            return;
        }
        if (Contains(usedWords_, i)) continue;
        // A row can be found before its turn, because Submit accepts the word of another row when
        // it is as long as the word on offer. Listing it as used also lets the loop run out.
        if (found_[static_cast<size_t>(i)]) {
            // Never left on the wheel as a dead end: it is complete, with nothing to find or buy.
            usedWords_.push_back(i);
            engine::Log::Info("VerseSession: \"" + batch_[static_cast<size_t>(i)] +
                              "\" is already revealed; the next word is drawn");
            continue;
        }
        break;
    }
    usedWords_.push_back(i);
    currentWord_ = batch_[static_cast<size_t>(i)];
    Offer();
}

void VerseSession::Offer() {
    answered_ = false;
    Raise({Change::Kind::WordOffered, CurrentRow(), currentWord_});
}

int VerseSession::CurrentRow() const {
    // After the last batch usedWords_ is still filled, so the cleared currentWord_ is what tells
    // that no word is on offer.
    if (currentWord_.empty() || usedWords_.empty()) return -1;
    return usedWords_.back();
}

void VerseSession::Next() {
    if (complete_) return;
    NewWord();
}

int VerseSession::RowOf(const std::string& word) const {
    // Only the argument is lowered, so the batch's words have to be lower case to match. For a
    // word held twice the first row is returned.
    const std::string lower = Lower(word);
    for (size_t i = 0; i < batch_.size(); ++i) {
        if (batch_[i] == lower) return static_cast<int>(i);
    }
    return -1;
}

bool VerseSession::RowFound(int row) const {
    return row >= 0 && static_cast<size_t>(row) < found_.size() && found_[static_cast<size_t>(row)];
}

int VerseSession::RevealedLetters(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= batch_.size()) return 0;
    const auto r = static_cast<size_t>(row);
    // A row can be found with fewer hints than letters: five letters found after two hints count
    // as 5, not 2.
    return found_[r] ? static_cast<int>(batch_[r].size()) : hinted_[r];
}

VerseSession::Verdict VerseSession::Submit(const std::string& spelled) {
    if (spelled.empty()) return Verdict::Empty;
    const std::string word = Lower(spelled);
    // The word on offer fills its own row; a word that two rows hold fills one not found yet.
    int row = word == currentWord_ && !RowFound(CurrentRow()) ? CurrentRow() : -1;
    // With "love" in rows 0 and 2 and row 0 found, this picks row 2. If no open row matches, RowOf
    // below may still return a found one, which leads to AlreadyFound.
    for (size_t i = 0; i < batch_.size() && row < 0; ++i) {
        if (batch_[i] == word && !found_[i]) row = static_cast<int>(i);
    }
    if (row < 0) row = RowOf(word);
    // A row is filled only by a word as long as the one on offer. With "faith" on offer, "grace"
    // in another row is accepted, while "hope" in another row goes on to the word lists and gives
    // OtherRow if listed.
    if (row >= 0 && word.size() == currentWord_.size()) {
        if (found_[static_cast<size_t>(row)]) return Verdict::AlreadyFound;
        // A second row of the same letters while the answered word's reveal still plays would
        // report the word twice and skip the next one: it stays hidden for its own turn.
        if (answered_) return Verdict::Held;
        // Both flags are set before the event, so a listener that asks the session sees the row as
        // found.
        answered_ = true;
        found_[static_cast<size_t>(row)] = true;
        Raise({Change::Kind::RowFound, row, word});
        return Verdict::Found;
    }
    // A lexicon function that is not set counts as a no.
    const bool listed = lexicon_.isBibleWord && lexicon_.isBibleWord(word);
    const bool inDictionary = lexicon_.isDictionaryWord && lexicon_.isDictionaryWord(word);
    if (listed && row < 0) {
        // The list keeps each extra word once, but the event and the Extra verdict come for
        // repeats too, so a listener that rewards extras has to tell them apart.
        if (std::find(extras_.begin(), extras_.end(), word) == extras_.end()) {
            extras_.push_back(word);
        }
        Raise({Change::Kind::ExtraWord, -1, word});
        return Verdict::Extra;
    }
    if (listed) return Verdict::OtherRow;
    return inDictionary ? Verdict::NotAccepted : Verdict::NotAWord;
}

bool VerseSession::CanHint() const {
    const int row = CurrentRow();
    return row >= 0 && !answered_ && !found_[static_cast<size_t>(row)] && !complete_;
}

bool VerseSession::Hint() {
    if (!CanHint()) return false;
    const int row = CurrentRow();
    const auto r = static_cast<size_t>(row);
    ++hintsBought_;
    ++hinted_[r];
    Raise({Change::Kind::LetterRevealed, row, currentWord_, hinted_[r]});
    // For a four-letter word the first three hints reveal letters, and the fourth raises
    // LetterRevealed and then RowFound. The word then counts as answered, which blocks further
    // hints until another is offered.
    if (hinted_[r] >= static_cast<int>(currentWord_.size())) {
        answered_ = true;
        found_[r] = true;
        Raise({Change::Kind::RowFound, row, currentWord_, 0, true});
    }
    return true;
}

bool VerseSession::LastWordFound() const {
    // True as soon as the rows of the last drawn batch are found, while Complete() waits for the
    // Next call that finds no batch left.
    if (batch_.empty() || usedBatches_.size() < batches_.size()) return false;
    return std::all_of(found_.begin(), found_.end(), [](bool f) { return f; });
}

int VerseSession::WordsFound() const {
    int count = static_cast<int>(std::count(found_.begin(), found_.end(), true));
    // Earlier batches count in full, the current one by its found rows. The indices need no check
    // here: they were drawn by NewBatch or passed Misfit.
    for (size_t i = 0; i + 1 < usedBatches_.size(); ++i) {
        count += static_cast<int>(batches_[static_cast<size_t>(usedBatches_[i])].size());
    }
    return count;
}

std::vector<std::string> VerseSession::FoundWords() const {
    std::vector<std::string> words;
    // Words come out in the order the batches were drawn and then by row, not in the order they
    // were found. Extra words are not included.
    for (size_t i = 0; i + 1 < usedBatches_.size(); ++i) {
        const auto& b = batches_[static_cast<size_t>(usedBatches_[i])];
        words.insert(words.end(), b.begin(), b.end());
    }
    for (size_t i = 0; i < batch_.size(); ++i) {
        if (found_[i]) words.push_back(batch_[i]);
    }
    return words;
}
