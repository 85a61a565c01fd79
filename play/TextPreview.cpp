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
    // The bubble swings to either side less each time and comes to rest where it was; it pops
    // a little larger as it turns and settles back.
    const engine::Vec2 rest{0, go->localPosition().y};
    shaking_ = true;
    engine::Ref<TextPreview> self(this);
    engine::Tween::Value(go, 0, 1, SHAKE_TIME, [go, rest](float t) {
        const float swing = std::sin(t * 6.2831853f * 3.5f) * (1 - t) * SHAKE_DISTANCE;
        go->SetLocalPosition({rest.x + swing, rest.y});
        const float pop = 1 + (SHAKE_POP - 1) * (1 - t) * (1 - t);
        go->SetLocalScale({pop, pop});
    })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, go, rest] {
            go->SetLocalPosition(rest);
            go->SetLocalScale({1, 1});
            if (self) self->shaking_ = false;
        });
}

void TextPreview::SetDefaultColor() {
    SetColor(defaultColor);
}

void TextPreview::FadeIn() {
    if (guide) guide->SetActive(false);
    engine::Tween::Cancel(gameObject());
    if (content) {
        // A shake cut short leaves the bubble where it rests.
        engine::Tween::Cancel(content.Get());
        if (shaking_) {
            content->SetLocalPosition({0, content->localPosition().y});
            content->SetLocalScale({1, 1});
        }
    }
    shaking_ = false;
    SetDefaultColor();
    OnUpdate(1);
    // Full opacity is for a word being spelled: an empty bubble (a tap that selects no letter)
    // stays hidden until a letter is added.
    if (content && GetText().empty()) content->SetActive(false);
}

void TextPreview::FadeOut() {
    engine::Tween::Cancel(gameObject());
    // A wrong word's bubble is held while it shakes, so the shake is seen.
    engine::Tween::Value(gameObject(), 1, 0, FADE_TIME, [this](float v) { OnUpdate(v); })
        .SetDelay(shaking_ ? SHAKE_TIME : 0);
}

void TextPreview::Hide() {
    engine::Tween::Cancel(gameObject());
    OnUpdate(0);
}

void TextPreview::OnUpdate(float value) {
    if (content) content->SetAlpha(value);
}
