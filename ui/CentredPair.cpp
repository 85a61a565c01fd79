#include "ui/CentredPair.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void CentredPair::Update() {
    Centre();
}

void CentredPair::Centre() {
    if (!picture || !label) return;
    engine::GameObject* text = label->gameObject();
    const float side = picture->size().x;
    const float width = label->PreferredWidth();
    const float total = side + GAP + width;
    const float left = -total / 2;
    picture->SetLocalPosition({left + side / 2, picture->localPosition().y});
    // The label's box is left aligned: its left edge starts the text.
    text->SetLocalPosition({left + side + GAP + text->size().x / 2, text->localPosition().y});
}
