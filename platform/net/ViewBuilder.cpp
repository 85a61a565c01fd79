#include "platform/net/ViewBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace platform {

using engine::GameObject;

GameObject* ViewBuilder::Canvas(GameObject* parent, const std::string& name,
                                const std::string& layer, int order) {
    engine::UiSystem::Install();
    if (!engine::SortingLayer::IsDefined(layer)) engine::SortingLayer::Define(layer, 1000 + order);
    GameObject* root = GameObject::Create(name, parent);
    root->SetLocalScale(0.01f);
    root->SetSize({720, 1280});
    auto* group = root->AddComponent<engine::SortingGroup>();
    group->sortingLayer = layer;
    group->sortingOrder = order;
    return root;
}

GameObject* ViewBuilder::Panel(GameObject* parent, const std::string& name, engine::Vec2 pos,
                               engine::Vec2 size, engine::Color color, bool block) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(pos);
    o->SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = block;
    return o;
}

engine::Text* ViewBuilder::Label(GameObject* parent, const std::string& name,
                                 const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                                 float fontSize, engine::Color color, bool bold) {
    GameObject* o = GameObject::Create(name, parent);
    o->SetLocalPosition(pos);
    o->SetSize(size);
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = engine::TextAlign::Center;
    return label;
}

GameObject* ViewBuilder::Button(GameObject* parent, const std::string& name,
                                const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                                engine::Color color, std::function<void()> onClick) {
    GameObject* o = Panel(parent, name, pos, size, color);
    auto* image = o->GetComponent<engine::Image>();
    image->shape = engine::Image::Shape::RoundedRectangle;
    image->cornerRadius = size.y / 2;
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.Add(std::move(onClick));
    Label(o, "Label", text, {0, 0}, size, size.y * 0.42f, engine::Color::Hex(0xffffff), true);
    return o;
}

}  // namespace platform
