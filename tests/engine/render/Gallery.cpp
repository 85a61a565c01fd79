/*
 * Builds one screen that shows the engine's drawable parts side by side: filled and unfilled
 * shapes, sprites, a button, a faded group, rich text, a scrolling list, a line and a click sound.
 * Build creates the tree from top to bottom and keeps pointers to the parts in the gallery's
 * members, so other code can change or inspect them. Most parts hang under a canvas measured in
 * its own units, while the line lives directly in the world.
 */
#include "tests/engine/render/Gallery.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/SpriteLibrary.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

namespace {
GameObject* Node(const char* name, GameObject* parent, Vec2 pos, Vec2 size) {
    auto* o = GameObject::Create(name, parent);
    o->SetLocalPosition(pos);
    o->SetSize(size);
    return o;
}

Image* Shape(const char* name, GameObject* parent, Vec2 pos, Vec2 size, Image::Shape shape,
             Color c) {
    auto* img = Node(name, parent, pos, size)->AddComponent<Image>();
    img->shape = shape;
    img->color = c;
    // Display shapes opt out of pointer hits, so they can't take clicks meant for the button.
    img->raycastTarget = false;
    return img;
}
}  // namespace

void Gallery::Build() {
    canvas = GameObject::Create("Canvas");
    // One canvas unit is 0.01 world units, so 720 x 1280 spans 7.2 x 12.8 in the world.
    canvas->SetLocalScale(0.01f);
    canvas->SetSize({720, 1280});

    title = Node("Title", canvas, {0, 570}, {680, 90})->AddComponent<engine::Text>();
    title->text = "Velmora";
    title->font = engine::FontFace::Serif;
    title->bold = true;
    title->fontSize = 64;
    title->alignment = engine::TextAlign::Center;
    title->color = Color(1, 1, 1);

    // The five shapes stand 135 apart and are 110 wide, which leaves gaps of 25 and centres the
    // row on x 0.
    rect = Shape("Rect", canvas, {-270, 420}, {110, 110}, Image::Shape::Rectangle, Color(1, 0, 0));
    rounded = Shape("Rounded", canvas, {-135, 420}, {110, 110}, Image::Shape::RoundedRectangle,
                    Color(0, 1, 0));
    rounded->cornerRadius = 30;
    circle = Shape("Circle", canvas, {0, 420}, {110, 110}, Image::Shape::Circle, Color(0, 0, 1));
    ring = Shape("Ring", canvas, {135, 420}, {110, 110}, Image::Shape::Ring, Color(1, 1, 0));
    ring->ringThickness = 16;
    dial = Shape("Dial", canvas, {270, 420}, {110, 110}, Image::Shape::Circle, Color(1, 0, 1));
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillOrigin = 2;
    // Three quarters of the full turn are drawn.
    dial->fillAmount = 0.75f;

    // Every built-in sprite in a grid of seven columns.
    auto* sprites = Node("Sprites", canvas, {0, 230}, {680, 250});
    auto* grid = sprites->AddComponent<engine::GridLayout>();
    // Seven columns take 7 * 80 + 6 * 12 = 632 units, which fits the node's width of 680.
    grid->cellSize = {80, 70};
    grid->spacing = {12, 10};
    grid->constraintCount = 7;
    grid->alignment = engine::GridLayout::Alignment::UpperCenter;
    for (const std::string& name : engine::SpriteLibrary::Names()) {
        auto* img = GameObject::Create(name, sprites)->AddComponent<Image>();
        img->shape = Image::Shape::Sprite;
        img->sprite = name;
        img->color = Color::Hex(0xf2c14e);
    }

    bar = Shape("Bar", canvas, {0, 50}, {500, 30}, Image::Shape::Rectangle, Color(0, 1, 1));
    bar->fillMethod = Image::FillMethod::Horizontal;
    // 0.6 of 500 shows 300 units of the bar.
    bar->fillAmount = 0.6f;

    auto* b = Node("Button", canvas, {0, -60}, {300, 90});
    auto* face = b->AddComponent<Image>();
    face->shape = Image::Shape::RoundedRectangle;
    // Half the height of 90, so the ends are full semicircles.
    face->cornerRadius = 45;
    face->color = Color::Hex(0xe07a1f);
    button = b->AddComponent<engine::Button>();
    // The handler captures this, so the gallery must outlive the button and stay at the same
    // address.
    button->onClick.Add([this] { ++clicks; });
    buttonLabel = Node("Label", b, {0, 0}, {300, 90})->AddComponent<engine::Text>();
    buttonLabel->text = "PLAY";
    buttonLabel->bold = true;
    buttonLabel->fontSize = 40;
    buttonLabel->alignment = engine::TextAlign::Center;
    buttonLabel->color = Color(1, 1, 1);

    group = Node("Group", canvas, {0, -180}, {200, 60});
    // The alpha carries down to the children, so the opaque white box below is drawn at half
    // strength.
    group->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Shape("GroupBox", group, {0, 0}, {200, 60}, Image::Shape::Rectangle, Color(1, 1, 1));

    // Needs RichText rather than Text, since the second line sets its alignment with a tag.
    verse = Node("Verse", canvas, {0, -310}, {640, 140})->AddComponent<engine::RichText>();
    verse->font = engine::FontFace::Serif;
    verse->fontSize = 34;
    verse->color = Color(1, 1, 1);
    verse->verticalAlignment = engine::TextVerticalAlign::Top;
    verse->text =
        "     In the beginning God created the heaven and the earth.\n"
        "<align=right>-Gen 1:1, King James (KJV)</align>";

    auto* view = Node("Scroll", canvas, {0, -490}, {600, 160});
    auto* viewBg = view->AddComponent<Image>();
    viewBg->color = Color::Hex(0x303848);
    // The view is 160 high, so y 80 is its top edge. With the pivot set to the top centre below,
    // the content hangs from there and grows downwards.
    auto* content = Node("Content", view, {0, 80}, {600, 10});
    content->SetPivot({0.5f, 1});
    auto* rows = content->AddComponent<engine::GridLayout>();
    rows->cellSize = {580, 60};
    rows->spacing = {0, 10};
    rows->paddingLeft = 10;
    rows->paddingTop = 10;
    rows->fitContent = true;
    // In one column the eight rows need 10 + 8 * 60 + 7 * 10 = 560 units against a view of 160, so
    // there is something to scroll.
    for (int i = 0; i < 8; ++i) {
        auto* row = GameObject::Create("Row" + std::to_string(i), content);
        auto* bg = row->AddComponent<Image>();
        bg->color = i % 2 ? Color::Hex(0x4a5670) : Color::Hex(0x5d6b8a);
        bg->shape = Image::Shape::RoundedRectangle;
        bg->cornerRadius = 12;
        auto* label = GameObject::Create("Label", row)->AddComponent<engine::Text>();
        label->gameObject()->SetSize({560, 60});
        label->text = "Chapter " + std::to_string(i + 1);
        label->fontSize = 28;
        label->color = Color(1, 1, 1);
    }
    scroll = view->AddComponent<engine::ScrollView>();
    scroll->content = content;

    engine::SortingLayer::Define("MyLineRenderer", 10);
    line = GameObject::Create("Trail")->AddComponent<engine::LineRenderer>();
    line->sortingLayer = "MyLineRenderer";
    line->color = Color(1, 0.4f, 0.7f);
    line->width = 0.12f;
    // The line has no parent, so these are world units: y near -6 lies just above the canvas's
    // bottom edge at -6.4.
    line->SetPositions({{-3.2f, -6.0f}, {0, -6.2f}, {3.2f, -5.8f}});

    sound = canvas->AddComponent<engine::AudioSource>();
    // A short click: 0.08 s of an 880 Hz sine.
    std::vector<float> click(static_cast<size_t>(0.08f * 44100));
    for (size_t i = 0; i < click.size(); ++i) {
        // The vector holds 0.08 * 44100 = 3528 samples; dividing the index by the rate gives the
        // time in seconds, and 0.5 halves the amplitude.
        click[i] = 0.5f * std::sin(2.0f * 3.14159265f * 880.0f * static_cast<float>(i) / 44100);
    }
    sound->clip = std::make_shared<engine::AudioClip>("click", std::move(click), 44100);
    // A second handler beside the counter, so one click both counts and plays. It reads the sound
    // member when clicked, not now.
    button->onClick.Add([this] { sound->Play(); });
}
