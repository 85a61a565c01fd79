/*
 * Runs a letter's reveal as a chain of tweens on its label: Animate flies it in, OnMoveToComplete
 * settles it and starts the pop, and OnScaleUpComplete shrinks it back and reports the word. A
 * hint joins the chain at the landing. Animate leaves isShown alone, so it must be set elsewhere
 * before the landing, or ShowState treats the letter as still to come.
 */
#include "play/Cell.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "play/AdShortcut.h"
#include "play/TextPreview.h"
#include "progress/CUtils.h"

void Cell::Animate() {
    engine::Text* label = letterText.Get();
    if (!label) return;
    engine::GameObject* go = label->gameObject();
    const TextPreview* preview = TextPreview::instance();
    const engine::Vec2 begin = preview ? preview->gameObject()->position() : go->position();
    const engine::Vec2 end = gameObject()->position();
    const engine::Vec2 middle = CUtils::GetMiddlePoint(begin, end, FLY_SHIFT);

    label->text = letter;
    go->SetPosition(begin);
    // The label leaves the cell for the flight; OnMoveToComplete puts it back.
    if (AdShortcut::instance() && AdShortcut::instance()->textFlyTransform) {
        go->SetParent(AdShortcut::instance()->textFlyTransform.Get(), true);
    }
    if (preview && preview->text) go->SetLocalScale(preview->text->gameObject()->localScale());

    // The cell may be destroyed before the tween ends, so the callback checks a reference first.
    engine::Ref<Cell> self(this);
    engine::Tween::MovePath(go, {begin, middle, end}, FLY_TIME).OnComplete([self] {
        if (self) self->OnMoveToComplete();
    });
    engine::Tween::ScaleTo(go, originLetterScale, FLY_TIME);
}

void Cell::OnMoveToComplete() {
    engine::Text* label = letterText.Get();
    if (!label) return;
    engine::GameObject* go = label->gameObject();
    if (go->parent() != gameObject()) go->SetParent(gameObject(), true);
    ShowState();
    engine::Ref<Cell> self(this);
    engine::Tween::ScaleTo(go, originLetterScale * POP_SCALE, POP_TIME).OnComplete([self] {
        if (self) self->OnScaleUpComplete();
    });
}

void Cell::OnScaleUpComplete() {
    if (engine::Text* label = letterText.Get()) {
        engine::Tween::ScaleTo(label->gameObject(), originLetterScale, POP_TIME);
    }
    // Raised as the shrink starts, 0.2 + 0.15 = 0.35 seconds after a flight began.
    if (isLast) onWordRevealed.Invoke();
}

void Cell::ShowHint() {
    isShown = true;
    engine::Text* label = letterText.Get();
    if (!label) return;
    label->text = letter;
    OnMoveToComplete();
}

void Cell::HideText() {
    // isShown stays as it is; the empty text alone makes ShowState drop the found fill.
    if (letterText) letterText->text.clear();
    ShowState();
}

void Cell::ShowState() {
    const bool landed = isShown && letterText && !letterText->text.empty();
    if (found) found->SetActive(landed && inFoundWord);
    // The mark shows where letters are still to come, never under one that is in.
    if (shine && landed) shine->SetActive(false);
}
