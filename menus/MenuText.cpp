/*
 * Makes labels fit by measuring the text and stepping the font size down by two until it fits or
 * reaches minSize.
 */
#include "menus/MenuText.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::string MenuText::Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, so a char goes through unsigned char first.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void MenuText::FitWidth(engine::Text* label, float minSize) {
    if (!label) return;
    float width = label->gameObject()->size().x;
    while (label->fontSize > minSize && label->PreferredWidth() > width) {
        // The clamp stops at minSize: 25 with a minimum of 24 gives 24, not 23.
        label->fontSize = std::max(minSize, label->fontSize - 2);
    }
}

void MenuText::SetFitHeight(engine::Text* label, const std::string& text, float fullSize,
                            float minSize) {
    if (!label) return;
    label->text = text;
    label->fontSize = fullSize;
    float height = label->gameObject()->size().y;
    while (label->fontSize > minSize && label->PreferredHeight() > height) {
        label->fontSize = std::max(minSize, label->fontSize - 2);
    }
}
