/*
 * Writes the batch label and slides the rows up into one remembered resting place, recorded by
 * Start or the first Show, whichever runs first.
 */
#include "play/BatchIndicator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

std::string BatchIndicator::Label(int index, int count) {
    if (count <= 1 || index < 1) return "";
    return std::to_string(index) + " of " + std::to_string(count);
}

void BatchIndicator::Start() {
    if (rows && !restKnown_) {
        restPosition_ = rows->localPosition();
        restKnown_ = true;
    }
}

void BatchIndicator::Show(int index, int count) {
    if (label) label->text = Label(index, count);
    engine::GameObject* go = rows.Get();
    if (!go) return;
    // Recorded only once: reading it during a slide would take a lower point as the rest and let
    // the rows sink.
    if (!restKnown_) {
        restPosition_ = go->localPosition();
        restKnown_ = true;
    }
    // A slide still running would otherwise go on moving the rows after they are placed below.
    engine::Tween::Cancel(go);
    if (index <= 1) {
        go->SetLocalPosition(restPosition_);
        go->SetAlpha(1);
        return;
    }
    go->SetLocalPosition(restPosition_ - engine::Vec2{0, ENTER_RISE});
    go->SetAlpha(0);
    engine::Tween::MoveLocalTo(go, restPosition_, ENTER_TIME);
    engine::Tween::AlphaTo(go, 1, ENTER_TIME);
}
