/*
 * Holds slots and letters as two parallel sequences; each change is made to both, so equal
 * positions belong together.
 */
#include "play/SpelledWord.h"

#include <algorithm>

void SpelledWord::Add(int slot, char letter) {
    slots_.push_back(slot);
    letters_.push_back(letter);
}

void SpelledWord::RemoveLast() {
    if (slots_.empty()) return;
    slots_.pop_back();
    letters_.pop_back();
}

void SpelledWord::Clear() {
    slots_.clear();
    letters_.clear();
}

bool SpelledWord::Contains(int slot) const {
    return std::find(slots_.begin(), slots_.end(), slot) != slots_.end();
}

std::string SpelledWord::Text(bool rightToLeft) const {
    // Reversing a copy leaves the stored letters matched to Slots().
    std::string text = letters_;
    if (rightToLeft) std::reverse(text.begin(), text.end());
    return text;
}
