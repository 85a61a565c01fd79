/*
 * Start stores one target and captions the button with it, and OnClick starts that stored target,
 * so Start has to run first.
 */
#include "menus/ContinueButton.h"

#include "engine/ui/Text.h"
#include "menus/MenuAudio.h"

void ContinueButton::Start() {
    const bool first = ContinuePlay::FirstLaunch();
    target_ = first ? ContinuePlay::Introduction() : ContinuePlay::Find();
    if (title) title->text = first ? "Play" : "Continue";
    if (caption) caption->text = ContinuePlay::Caption(target_);
}

void ContinueButton::OnClick() {
    MenuAudio::PlayButton();
    ContinuePlay::Start(target_);
}
