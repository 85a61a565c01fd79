/*
 * Puts the words of a batch on screen as rows in one of two grids, and passes spelled words and
 * hint presses to the attached session. Load picks the grid and sets `batchSize`; row numbers are
 * then resolved through Row against the grid that is active, until Clear empties both. The session
 * judges a word or a hint, while this class adds the preview colours, sounds, spoken text and coin
 * charge. Filling the cells is a separate path, by row number, through RevealRow, HintRow and
 * RestoreRow.
 */
#include "play/WordRegionEx.h"

#include <algorithm>
#include <cctype>

#include "content/Const.h"
#include "content/GameState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Announcer.h"
#include "play/CurrencyController.h"
#include "play/ExtraWord.h"
#include "play/LineWordEx.h"
#include "play/PlayActions.h"
#include "play/RowsLayout.h"
#include "play/TextPreview.h"
#include "play/VerseSession.h"
#include "progress/Prefs.h"
#include "progress/Statistics.h"

namespace {

// Works byte by byte; the cast to unsigned char matters because std::toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void WordRegionEx::Awake() {
    MakeCurrent(this);
}

void WordRegionEx::OnDestroy() {
    ForgetCurrent(this);
}

// Keeps a plain pointer and takes no ownership. With null attached, spelled words and hint presses
// are ignored.
void WordRegionEx::Attach(VerseSession* session) {
    session_ = session;
}

// The active state of `oneC` is the only record of which grid is in use, so switching that object
// elsewhere would redirect every row lookup.
bool WordRegionEx::InOneColumn() const {
    return oneC && oneC->activeSelf();
}

const std::vector<LineWordEx*>& WordRegionEx::ActiveLines() const {
    return InOneColumn() ? lines1 : lines2;
}

// Gives null for a negative row or one at or past `batchSize`, so callers can pass a session row
// number straight in. With 4 words loaded, rows 0 to 3 resolve and row 4 does not, even if the
// grid has more.
LineWordEx* WordRegionEx::Row(int row) const {
    const std::vector<LineWordEx*>& lines = ActiveLines();
    if (row < 0 || static_cast<size_t>(row) >= batchSize || static_cast<size_t>(row) >= lines.size())
        return nullptr;
    return lines[static_cast<size_t>(row)];
}

void WordRegionEx::Load(const std::vector<std::string>& wordList) {
    const bool one = wordList.size() <= ONE_COLUMN_MAX;
    if (oneC) oneC->SetActive(one);
    if (twoC) twoC->SetActive(!one);
    const std::vector<LineWordEx*>& lines = one ? lines1 : lines2;
    if (wordList.size() > lines.size()) {
        engine::Log::Error("WordRegionEx: a batch of " + std::to_string(wordList.size()) +
                           " words does not fit a grid of " + std::to_string(lines.size()) +
                           " rows");
    }
    // A batch too large for its grid is logged and then cut: 12 words over 10 rows would leave
    // `batchSize` at 10, with the last two words having no row.
    batchSize = std::min(wordList.size(), lines.size());
    for (size_t i = 0; i < batchSize; ++i) {
        // Stored in upper case because HighlightCurrentWord compares against an upper-cased word.
        lines[i]->answer = Upper(wordList[i]);
        lines[i]->Build(false, one);
        // This loop only switches rows on. Those left from a longer batch are switched off in
        // Clear.
        lines[i]->gameObject()->SetActive(true);
    }
    if (rowsLayout) rowsLayout->Fit(one ? oneC.Get() : twoC.Get(), lines, batchSize, one);
}

void WordRegionEx::Refit() {
    if (!rowsLayout || batchSize == 0) return;
    const bool one = InOneColumn();
    rowsLayout->Fit(one ? oneC.Get() : twoC.Get(), ActiveLines(), batchSize, one);
}

// Resets both grids, whichever was in use, and ends with `batchSize` at 0, after which Row refuses
// every index and Refit does nothing.
void WordRegionEx::Clear() {
    if (oneC) oneC->SetActive(false);
    for (LineWordEx* line : lines1) {
        line->gameObject()->SetActive(false);
        line->isShown = false;
        line->ClearCells();
        line->Unhighlight();
    }
    if (twoC) twoC->SetActive(false);
    for (LineWordEx* line : lines2) {
        line->gameObject()->SetActive(false);
        line->isShown = false;
        line->ClearCells();
        line->Unhighlight();
    }
    batchSize = 0;
}

void WordRegionEx::CheckAnswer(const std::string& checkWord) {
    // A tap that joined no letter spelled nothing: there is nothing to judge or show.
    if (checkWord.empty() || !session_) return;
    TextPreview* preview = textPreview.Get();
    // A found row is revealed through the session's change (RevealRow); an extra word is
    // counted through its change by ExtraWord.
    // What a screen reader hears: the word spelled (lower case, read as a word, not letter by
    // letter), then how it was judged.
    std::string spoken = checkWord;
    std::transform(spoken.begin(), spoken.end(), spoken.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    spoken += ": ";
    switch (session_->Submit(checkWord)) {
        case VerseSession::Verdict::Empty:
            return;
        case VerseSession::Verdict::AlreadyFound:
            if (preview) preview->SetExistColor();
            engine::Announcer::Say(spoken + "found already");
            break;
        case VerseSession::Verdict::NotAccepted:
            if (ExtraWord* extra = ExtraWord::Require("WordRegionEx: a word not of the Bible")) {
                extra->ShowNotWordMessage("");
            }
            engine::Announcer::Say(spoken + "not a word of the Bible");
            break;
        case VerseSession::Verdict::NotAWord:
            // Not a word: the bubble turns and shakes, with a soft sound.
            if (preview) {
                preview->SetWrongColor();
                preview->Shake();
            }
            PlayActions::PlayWrongSound();
            engine::Announcer::Say(spoken + "not a word");
            break;
        // No colour is set here, since RevealRow gives the preview its answer colour.
        case VerseSession::Verdict::Found:
            engine::Announcer::Say(spoken + "found");
            break;
        case VerseSession::Verdict::Extra:
            engine::Announcer::Say(spoken + "extra word");
            break;
        // Both verdicts sound alike to the player, and the row stays hidden.
        case VerseSession::Verdict::Held:
        case VerseSession::Verdict::OtherRow:
            engine::Announcer::Say(spoken + "not the word on the wheel");
            break;
    }
    // Shared by every verdict except Empty, which has already returned.
    if (preview) preview->FadeOut();
}

void WordRegionEx::RevealRow(int row) {
    LineWordEx* line = Row(row);
    if (!line) return;
    if (TextPreview* preview = textPreview.Get()) preview->SetAnswerColor();
    line->ShowAnswer();
    const std::vector<LineWordEx*>& lines = ActiveLines();
    if (!lines.empty() && lines.back() == line) PlayActions::ShowCompliment(compliment.Get());
    PlayActions::PlayMatchSound();
}

void WordRegionEx::HintRow(int row) {
    if (LineWordEx* line = Row(row)) line->ShowHint();
}

// Unlike RevealRow, plays no match sound and shows no compliment.
void WordRegionEx::RestoreRow(int row, int letters) {
    if (LineWordEx* line = Row(row)) line->RestoreLetters(letters);
}

void WordRegionEx::HintClick() {
    // A press after the row was revealed (its reveal still playing) must not charge, count or
    // report the word a second time.
    if (!session_ || !session_->CanHint()) return;
    // A balance exactly equal to the cost is enough. Below it the shop opens and no letter is
    // revealed.
    if (CurrencyController::GetBalance() < Const::HINT_COST) {
        PlayActions::OpenShop("A hint costs " + std::to_string(Const::HINT_COST) +
                              " coins. Get more here.");
    } else {
        // The letter and the verse in progress are stored through the session's change before
        // the debit, whose flush saves them with the price.
        session_->Hint();
        Prefs::AddToNumHint(GameState::currentWorld, GameState::currentSubWorld,
                            GameState::currentLevel);
        Statistics::AddHint();
        CurrencyController::DebitBalance(Const::HINT_COST);
    }
    PlayActions::PlayButtonSound();
}

void WordRegionEx::CheckGameComplete() {
    const std::vector<LineWordEx*>& lines = ActiveLines();
    for (LineWordEx* line : lines) {
        if (!line->isShown) return;
    }
    if (lines.size() >= COMPLIMENT_ROWS) PlayActions::ShowCompliment(compliment.Get());
}

// Compares by text, not row number, so every row holding the same word lights up, and all others
// are cleared in the same pass.
void WordRegionEx::HighlightCurrentWord(const std::string& currentWord) {
    const std::string upper = Upper(currentWord);
    for (LineWordEx* line : ActiveLines()) {
        if (line->answer == upper)
            line->Highlight();
        else
            line->Unhighlight();
    }
}
