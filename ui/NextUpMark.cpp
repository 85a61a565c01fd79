/*
 * Frames the button it sits on with four bars made once in Start, then pulses the whole object's
 * scale in Update, so the bars, being its children, grow along.
 */
#include "ui/NextUpMark.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using engine::Vec2;

void NextUpMark::Start() {
    // Four bars along the edges, drawn over the button (a child draws after its parent).
    GameObject* obj = gameObject();
    const Vec2 size = obj->size();
    // Each bar lies half a thickness inside its edge: on a 200 by 100 button with thickness 6, the
    // top one is centred at y = 47 and covers 44 to 50.
    const struct {
        const char* name;
        Vec2 pos, size;
    } bars[] = {
        {"MarkTop", {0, size.y / 2 - thickness / 2}, {size.x, thickness}},
        {"MarkBottom", {0, -size.y / 2 + thickness / 2}, {size.x, thickness}},
        {"MarkLeft", {-size.x / 2 + thickness / 2, 0}, {thickness, size.y}},
        {"MarkRight", {size.x / 2 - thickness / 2, 0}, {thickness, size.y}},
    };
    for (const auto& bar : bars) {
        GameObject* node = GameObject::Create(bar.name, obj);
        node->SetLocalPosition(bar.pos);
        node->SetSize(bar.size);
        auto* image = node->AddComponent<engine::Image>();
        image->shape = engine::Image::Shape::Rectangle;
        image->color = color;
        // Lets presses through to the button beneath.
        image->raycastTarget = false;
    }
}

void NextUpMark::Update() {
    t_ += engine::Time::deltaTime;
    // Starts at 0, so the pulse begins without a jump; at 0.6 s it is 1 and the scale 1.06.
    const float wave = 0.5f - 0.5f * std::cos(t_ * 6.2831853f / PERIOD);
    const float s = 1 + GROWTH * wave;
    gameObject()->SetLocalScale({s, s});
}
