#include "play/WordRegionEx.h"

#include <cctype>

#include "content/Const.h"
#include "content/GameState.h"
#include "content/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "play/CurrencyController.h"
#include "play/ExtraWord.h"
#include "play/LineWordEx.h"
#include "play/PlayActions.h"
#include "play/RowsLayout.h"
#include "play/TextPreview.h"
#include "play/VerseStrip.h"
#include "progress/Prefs.h"
#include "progress/Statistics.h"
#include "puzzle/VerseControllerEx.h"

namespace {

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

bool WordRegionEx::InOneColumn() const {
    return oneC && oneC->activeSelf();
}

const std::vector<LineWordEx*>& WordRegionEx::ActiveLines() const {
    return InOneColumn() ? lines1 : lines2;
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
    batchSize = std::min(wordList.size(), lines.size());
    for (size_t i = 0; i < batchSize; ++i) {
        lines[i]->answer = Upper(wordList[i]);
        lines[i]->Build(false, one);
        lines[i]->gameObject()->SetActive(true);
    }
    if (rowsLayout) rowsLayout->Fit(one ? oneC.Get() : twoC.Get(), lines, batchSize, one);
}

void WordRegionEx::Refit() {
    if (!rowsLayout || batchSize == 0) return;
    const bool one = InOneColumn();
    rowsLayout->Fit(one ? oneC.Get() : twoC.Get(), ActiveLines(), batchSize, one);
}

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

LineWordEx* WordRegionEx::FindRow(const std::string& upperWord) const {
    const std::vector<LineWordEx*>& lines = ActiveLines();
    for (size_t i = 0; i < batchSize && i < lines.size(); ++i) {
        if (lines[i]->answer == upperWord) return lines[i];
    }
    return nullptr;
}

void WordRegionEx::CheckAnswer(const std::string& checkWord) {
    // A tap that joined no letter spelled nothing: there is nothing to judge or show.
    if (checkWord.empty()) return;
    TextPreview* preview = textPreview.Get();
    LineWordEx* line = FindRow(checkWord);
    const size_t currentLength =
        VerseControllerEx::instance() ? VerseControllerEx::instance()->currentWord.size() : 0;
    if (line && line->answer.size() == currentLength) {
        if (line->isShown) {
            if (preview) preview->SetExistColor();
        } else if (currentAnswered) {
            // Another row of the same letters while the answered word's reveal still plays: a
            // second reveal would report the word twice and skip the next one. The row stays
            // hidden for its own turn.
        } else {
            currentAnswered = true;
            // Answered: the hint has nothing left to sell until the next word is on the wheel.
            onWordAnswered.Invoke();
            if (preview) preview->SetAnswerColor();
            line->ShowAnswer();
            Statistics::AddWordFound();  // before the flush below, which keeps it on disk
            if (VerseStrip::instance()) VerseStrip::instance()->Reveal(line->answer);
            onRowsChanged.Invoke(true);
            const std::vector<LineWordEx*>& lines = ActiveLines();
            if (!lines.empty() && lines.back() == line)
                PlayActions::ShowCompliment(compliment.Get());
            PlayActions::PlayMatchSound();
        }
        if (preview) preview->FadeOut();
        return;
    }
    const bool d = IsDictionaryWord(checkWord);
    const bool e = IsValidExtraWord(checkWord);
    if (d && !e) {
        if (ExtraWord* extra = ExtraWord::Require("WordRegionEx: a word not of the Bible")) {
            extra->ShowNotWordMessage("");
        }
    }
    if (!d && !e) {
        // Not a word: the bubble turns and shakes, with a soft sound.
        if (preview) {
            preview->SetWrongColor();
            preview->Shake();
        }
        PlayActions::PlayWrongSound();
    }
    if (e && !line) {
        if (ExtraWord* extra = ExtraWord::Require("WordRegionEx: an extra word")) {
            extra->ProcessExtraWord(checkWord);
        }
    }
    if (preview) preview->FadeOut();
}

bool WordRegionEx::IsDictionaryWord(const std::string& word) {
    if (word.size() < 2) return false;
    return Zenivo::Utils::InDictionaryCollection(word);
}

bool WordRegionEx::IsValidExtraWord(const std::string& word) {
    if (word.size() < 2) return false;
    return Zenivo::Utils::InWordCollection(word);
}

void WordRegionEx::HintClick() {
    const std::string current =
        VerseControllerEx::instance() ? Upper(VerseControllerEx::instance()->currentWord) : "";
    LineWordEx* line = current.empty() ? nullptr : FindRow(current);
    // A press after the row was revealed (its reveal still playing) must not charge, count or
    // report the word a second time.
    if (currentAnswered || (line && line->isShown)) return;
    if (CurrencyController::GetBalance() < Const::HINT_COST) {
        PlayActions::OpenShop("A hint costs " + std::to_string(Const::HINT_COST) +
                              " coins. Get more here.");
    } else if (line) {
        line->ShowHint();
        // Letter and count are stored before the debit, whose flush saves them with the price.
        onRowsChanged.Invoke(false);
        Prefs::AddToNumHint(GameState::currentWorld, GameState::currentSubWorld,
                            GameState::currentLevel);
        Statistics::AddHint();
        CurrencyController::DebitBalance(Const::HINT_COST);
        if (line->isShown) {
            currentAnswered = true;
            if (VerseStrip::instance()) VerseStrip::instance()->Reveal(line->answer);
        }
        if (CheckWordComplete(line)) CheckGameComplete();
    }
    PlayActions::PlayButtonSound();
}

bool WordRegionEx::IsRevealed(const std::string& word) const {
    const LineWordEx* line = FindRow(Upper(word));
    return line && line->isShown;
}

bool WordRegionEx::CheckWordComplete(LineWordEx* line) {
    if (!line) return false;
    if (line->isShown) onWordComplete.Invoke();
    return line->isShown;
}

void WordRegionEx::CheckGameComplete() {
    const std::vector<LineWordEx*>& lines = ActiveLines();
    for (LineWordEx* line : lines) {
        if (!line->isShown) return;
    }
    if (lines.size() >= COMPLIMENT_ROWS) PlayActions::ShowCompliment(compliment.Get());
}

void WordRegionEx::HighlightCurrentWord(const std::string& currentWord) {
    const std::string upper = Upper(currentWord);
    for (LineWordEx* line : ActiveLines()) {
        if (line->answer == upper)
            line->Highlight();
        else
            line->Unhighlight();
    }
}
