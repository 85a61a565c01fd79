/*
 * Builds the round emblem from stacked discs, with a cross in the middle and the letters of a
 * five-letter word spaced evenly around it. Every part hangs under one root and is placed relative
 * to it.
 */
#include "scenes/Emblem.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"

using engine::GameObject;
using engine::Image;
using engine::Vec2;

GameObject* Emblem::Build(GameObject* canvas, Vec2 pos) {
    constexpr float PI = 3.14159265358979f;
    GameObject* root = UiFactory::Node(canvas, "Emblem", pos, {SIZE, SIZE});
    UiFactory::Panel(root, "Shadow", {0, -8}, {344, 344}, Theme::SHADOW, Image::Shape::Circle);
    UiFactory::Panel(root, "Rim", {0, 0}, {340, 340}, Theme::GOLD, Image::Shape::Circle);
    UiFactory::Panel(root, "Disc", {0, 0}, {328, 328}, Theme::PARCHMENT_DEEP, Image::Shape::Circle);
    auto* ring = UiFactory::Panel(root, "InnerRing", {0, 0}, {196, 196},
                                  Theme::GOLD.WithAlpha(0.6f), Image::Shape::Ring);
    ring->ringThickness = 3;
    UiFactory::Icon(root, "Cross", "ornament_cross", {0, 0}, 76, Theme::GOLD_DEEP);
    const std::string word = "LIGHT";
    for (size_t i = 0; i < word.size(); ++i) {
        // The step of 72 degrees is 360 / 5, so a word of another length needs another step.
        // Starting at 90 degrees puts the first letter on top and subtracting runs clockwise: i =
        // 1 gives 18 degrees, about (107, 35).
        float a = (90.0f - 72.0f * static_cast<float>(i)) * PI / 180.0f;
        Vec2 at{112 * std::cos(a), 112 * std::sin(a)};
        std::string name = std::string("Letter") + word[i];
        // A letter disc reaches 112 + 44 = 156 from the centre, which keeps it inside the
        // parchment disc's radius of 164.
        GameObject* letter = UiFactory::Node(root, name, at, {88, 88});
        UiFactory::Panel(letter, "Rim", {0, 0}, {88, 88}, Theme::GOLD, Image::Shape::Circle);
        UiFactory::Panel(letter, "Face", {0, 0}, {82, 82}, Theme::CARD, Image::Shape::Circle);
        UiFactory::Label(letter, "Glyph", std::string(1, word[i]), {0, 2}, {82, 82}, 50, Theme::INK,
                         Theme::LETTER_FACE, true);
    }
    return root;
}
