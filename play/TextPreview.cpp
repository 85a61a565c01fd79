/*
 * Drives a bubble label whose text, tint, opacity and visibility are set separately. The text has
 * to be set first, because SetActive and FadeIn both read the label and hide the content when it
 * is empty. The fade is a tween on this component's own node, the shake one on content, so FadeIn
 * cancels on both.
 */
#include "play/TextPreview.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void TextPreview::Awake() {
    MakeCurrent(this);
}

void TextPreview::OnDestroy() {
    ForgetCurrent(this);
}

void TextPreview::SetWord(const std::string& shown) {
    if (!text) return;
    text->text = shown;
    // Measured after the new text is set: a text 120 wide gives a bubble 170 wide, its height
    // unchanged.
    if (backgroundRT) {
        engine::GameObject* bubble = backgroundRT->gameObject();
        bubble->SetSize({text->PreferredWidth() + BUBBLE_PADDING, bubble->size().y});
    }
}

void TextPreview::SetActive(bool isActive) {
    if (content) content->SetActive(isActive && !GetText().empty());
}

void TextPreview::ClearText() {
    if (text) text->text.clear();
}

std::string TextPreview::GetText() const {
    return text ? text->text : std::string();
}

void TextPreview::SetColor(engine::Color c) {
    if (backgroundRT) backgroundRT->color = c;
}

void TextPreview::SetAnswerColor() {
    SetColor(answerColor);
}

void TextPreview::SetExistColor() {
    SetColor(existColor);
}

void TextPreview::SetWrongColor() {
    SetColor(wrongColor);
}

void TextPreview::Shake() {
    engine::GameObject* go = content.Get();
    if (!go) return;
    // The bubble swings to either side less each time and comes to rest where it was.
    const engine::Vec2 rest{0, go->localPosition().y};
    // Three full sine swings, damped by 1 - t: at t = 1/12 the offset is 11/12 * 14, about 12.8,
    // and at t = 1 it is 0.
    engine::Tween::Value(go, 0, 1, SHAKE_TIME, [go, rest](float t) {
        const float swing = std::sin(t * 6.2831853f * 3) * (1 - t) * SHAKE_DISTANCE;
        go->SetLocalPosition({rest.x + swing, rest.y});
    }).SetEase(engine::Ease::Linear);
}

void TextPreview::SetDefaultColor() {
    SetColor(defaultColor);
}

void TextPreview::FadeIn() {
    if (guide) guide->SetActive(false);
    // A fade still running would go on lowering the opacity after OnUpdate(1), so it is cancelled
    // first.
    engine::Tween::Cancel(gameObject());
    if (content) engine::Tween::Cancel(content.Get());
    SetDefaultColor();
    OnUpdate(1);
    // Full opacity is for a word being spelled: an empty bubble (a tap that selects no letter)
    // stays hidden until a letter is added.
    if (content && GetText().empty()) content->SetActive(false);
}

void TextPreview::FadeOut() {
    engine::Tween::Cancel(gameObject());
    engine::Tween::Value(gameObject(), 1, 0, FADE_TIME, [this](float v) { OnUpdate(v); });
}

void TextPreview::OnUpdate(float value) {
    if (content) content->SetAlpha(value);
}
