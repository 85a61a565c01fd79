/*
 * Fills one answer row's cells from the hidden word and tracks how much of it is revealed, by
 * answering, by hints or by restoring a saved verse. Build must run first, since the other methods
 * work on the cells it collects. The three ways of revealing share one order of steps and the same
 * flags on the row and its cells, so a restored count shows the same letters that hints had
 * opened.
 */
#include "play/LineWordEx.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "play/Cell.h"

// The children are collected only on the first call; later calls just assign letters and switch
// cells on, so a shorter answer needs ClearCells first to hide the surplus cells.
void LineWordEx::Build(bool /*rtl*/, bool inOneC) {
    if (cells.empty()) {
        for (int i = 0; i < gameObject()->childCount(); ++i) {
            Cell* cell = gameObject()->GetChild(i)->GetComponent<Cell>();
            if (!cell) continue;
            cell->letter.clear();
            cell->isShown = false;
            if (cell->letterText) {
                // The letter's resting scale is fixed here, once: a reveal that starts while a
                // hint's pop still plays must not take the popped size for it.
                const float scale = inOneC ? ONE_COLUMN_SCALE : TWO_COLUMN_SCALE;
                cell->originLetterScale = {scale, scale};
                cell->letterText->gameObject()->SetLocalScale(cell->originLetterScale);
            }
            cell->gameObject()->SetActive(false);
            cells.push_back(cell);
        }
    }
    numLetters = static_cast<int32_t>(answer.size());
    for (int32_t i = 0; i < numLetters && i < static_cast<int32_t>(cells.size()); ++i) {
        cells[i]->gameObject()->SetActive(true);
        // One byte goes to each cell, so answer must hold single-byte letters.
        cells[i]->letter = answer.substr(i, 1);
    }
}

void LineWordEx::ClearCells() {
    for (Cell* cell : cells) {
        cell->letter.clear();
        cell->isShown = false;
        cell->isLast = false;
        cell->inFoundWord = false;
        cell->HideText();
        cell->gameObject()->SetActive(false);
    }
}

void LineWordEx::Highlight() {
    for (Cell* cell : cells) {
        if (cell->shine) cell->shine->SetActive(true);
        if (cell->highlight) cell->highlight->SetActive(true);
        if (cell->bg) cell->bg->SetActive(false);
        cell->ShowState();
    }
}

void LineWordEx::Unhighlight() {
    for (Cell* cell : cells) {
        if (cell->shine) cell->shine->SetActive(false);
        if (cell->highlight) cell->highlight->SetActive(false);
        if (cell->bg) cell->bg->SetActive(true);
    }
}

// The flags are set before the first letter moves, so a hint during the reveal finds no hidden
// cell and RevealedLetters already returns the full count.
void LineWordEx::ShowAnswer() {
    isShown = true;
    for (Cell* cell : cells) {
        cell->isShown = true;
        cell->inFoundWord = true;
    }
    StartRoutine(Reveal());
}

engine::Routine LineWordEx::Reveal() {
    const int n = std::min(static_cast<int>(answer.size()), static_cast<int>(cells.size()));
    for (int step = 0; step < n; ++step) {
        // With five letters, a right-to-left row visits cells 4, 3, 2, 1, 0.
        const int i = RTL ? n - 1 - step : step;
        Cell* cell = cells[i];
        // Chosen by step, not index: in a right-to-left row this is cell 0.
        if (step == n - 1) cell->isLast = true;
        cell->isShown = true;
        cell->Animate();
        co_await engine::Routine::Seconds(LETTER_DELAY);
    }
}

void LineWordEx::ShowHint() {
    const int n = std::min(static_cast<int>(answer.size()), static_cast<int>(cells.size()));
    if (n == 0) return;
    for (int step = 0; step < n; ++step) {
        const int i = RTL ? n - 1 - step : step;
        if (cells[i]->isShown) continue;
        // Reached only when every earlier step is already shown.
        if (step == n - 1) {
            // The last letter completes the word: the whole row takes the found fill.
            isShown = true;
            for (Cell* cell : cells) cell->inFoundWord = true;
        }
        cells[i]->ShowHint();
        for (Cell* cell : cells) cell->ShowState();
        return;
    }
}

int32_t LineWordEx::RevealedLetters() const {
    const int n = std::min(static_cast<int>(answer.size()), static_cast<int>(cells.size()));
    if (isShown) return n;
    int32_t shown = 0;
    for (int i = 0; i < n; ++i) shown += cells[i]->isShown ? 1 : 0;
    return shown;
}

void LineWordEx::RestoreLetters(int32_t letters) {
    const int n = std::min(static_cast<int>(answer.size()), static_cast<int>(cells.size()));
    const int count = std::clamp(static_cast<int>(letters), 0, n);
    // Without n > 0, an empty answer would count as whole, since 0 == 0.
    const bool whole = n > 0 && count == n;
    for (int step = 0; step < count; ++step) {
        Cell* cell = cells[RTL ? n - 1 - step : step];
        cell->isShown = true;
        cell->inFoundWord = whole;
        if (cell->letterText) cell->letterText->text = cell->letter;
        cell->ShowState();
    }
    if (whole) isShown = true;
}
