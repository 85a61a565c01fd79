/*
 * Assembles overlay views from engine objects by stacking small steps. Canvas makes the root that
 * carries scale and sorting, and the other builders hang children under whatever parent they are
 * given. Panel is the base of the filled shapes: Button adds rounding, a click handler and a label
 * to one, and FramedPanel and StyledButton lay a smaller panel named "Face" over one painted in
 * the rim colour. Nothing is kept between calls, so the returned pointer is the caller's handle
 * for later changes.
 */
#include "platform/net/ViewBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingGroup.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace platform {

using engine::GameObject;

// The root is scaled by 0.01, so 100 canvas units below it span one unit of the parent.
GameObject* ViewBuilder::Canvas(GameObject* parent, const std::string& name,
                                const std::string& layer, int order) {
    engine::UiSystem::Install();
    // The order places the layer only when it is first defined: "ads" with order 5 is defined at
    // 1005, and a later canvas on "ads" with order 20 leaves it there. Within the layer, the
    // group's sortingOrder below tells canvases apart.
    if (!engine::SortingLayer::IsDefined(layer)) engine::SortingLayer::Define(layer, 1000 + order);
    GameObject* root = GameObject::Create(name, parent);
    root->SetLocalScale(0.01f);
    // The camera's canvas, following the window's shape.
    root->AddComponent<engine::CanvasScaler>();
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

// The panel keeps its default of blocking the pointer, so its image is the raycast target for the
// click. The child must keep the name "Label", because StyledButton looks it up by that name.
GameObject* ViewBuilder::Button(GameObject* parent, const std::string& name,
                                const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                                engine::Color color, std::function<void()> onClick) {
    GameObject* o = Panel(parent, name, pos, size, color);
    auto* image = o->GetComponent<engine::Image>();
    image->shape = engine::Image::Shape::RoundedRectangle;
    // Half the height turns the short ends into half circles. The label's size follows the height
    // too: a button 100 high gets text of size 42.
    image->cornerRadius = size.y / 2;
    auto* button = o->AddComponent<engine::Button>();
    button->onClick.Add(std::move(onClick));
    Label(o, "Label", text, {0, 0}, size, size.y * 0.42f, engine::Color::Hex(0xffffff), true);
    return o;
}

GameObject* ViewBuilder::FramedPanel(GameObject* parent, const std::string& name, engine::Vec2 pos,
                                     engine::Vec2 size, engine::Color face, engine::Color rim,
                                     float radius, bool block) {
    // The outer panel takes the rim colour and is the one that may block the pointer; the face
    // laid over it never does.
    GameObject* o = Panel(parent, name, pos, size, rim, block);
    auto* image = o->GetComponent<engine::Image>();
    image->shape = engine::Image::Shape::RoundedRectangle;
    image->cornerRadius = radius;
    if (rim.r != face.r || rim.g != face.g || rim.b != face.b || rim.a != face.a) {
        // Six units less in each direction leave a rim 3 wide on every side: 200 by 80 holds a
        // face of 194 by 74.
        GameObject* inner = Panel(o, "Face", {0, 0}, size - engine::Vec2{6, 6}, face, false);
        auto* in = inner->GetComponent<engine::Image>();
        in->shape = engine::Image::Shape::RoundedRectangle;
        // Taking the rim's width off the radius keeps both curves parallel, 20 outside giving 17
        // inside. A radius below 3 stops at 0 instead of going negative.
        in->cornerRadius = std::max(0.0f, radius - 3);
    } else {
        image->color = face;
    }
    return o;
}

GameObject* ViewBuilder::StyledButton(GameObject* parent, const std::string& name,
                                      const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                                      engine::Color face, engine::Color rim, engine::Color ink,
                                      engine::FontFace font, std::function<void()> onClick) {
    // Built in the rim colour, which is already the face colour when the two match, so no inner
    // panel is needed then.
    GameObject* o = Button(parent, name, text, pos, size, rim, std::move(onClick));
    if (rim.r != face.r || rim.g != face.g || rim.b != face.b || rim.a != face.a) {
        GameObject* inner = Panel(o, "Face", {0, 0}, size - engine::Vec2{6, 6}, face, false);
        auto* in = inner->GetComponent<engine::Image>();
        in->shape = engine::Image::Shape::RoundedRectangle;
        // Half the face's own height, so it stays a pill inside the pill: a button 80 high has a
        // face 74 high with radius 37.
        in->cornerRadius = (size.y - 6) / 2;
        // The label stays on top of the face.
        if (auto* label = o->FindChild("Label")) label->SetSiblingIndex(o->childCount() - 1);
    }
    // Button made the label white in its default font; both are replaced here, whether or not a
    // face was added.
    if (auto* label = o->FindChild("Label")) {
        if (auto* t = label->GetComponent<engine::Text>()) {
            t->color = ink;
            t->font = font;
        }
    }
    return o;
}

}  // namespace platform
